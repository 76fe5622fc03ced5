#include "app/LaunchOptions.h"

#include <QCommandLineParser>

namespace zelvo::app {

void LaunchOptions::applyTo(storage::Preferences& preferences) const
{
    if (scale)
        preferences.scale = *scale;
    if (motion)
        preferences.motion = *motion;
}

LaunchOptions parseLaunchOptions(const QStringList& arguments)
{
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QString(), QStringLiteral("size"));
    const QCommandLineOption motionOption(QStringLiteral("motion"), QString(), QStringLiteral("on|off"));
    QCommandLineParser parser;
    parser.addOptions({scaleOption, motionOption});
    // Unknown arguments are not ours to refuse; an option of ours without its value is
    // still found, with no value.
    parser.parse(arguments);

    LaunchOptions options;
    if (parser.isSet(scaleOption)) {
        const QString value = parser.value(scaleOption);
        options.scale = storage::scaleNamed(value);
        if (!options.scale)
            options.error = QStringLiteral("--scale takes 1, 1.5 or 2, not '%1'").arg(value);
    }
    if (parser.isSet(motionOption)) {
        const QString value = parser.value(motionOption);
        if (value == QStringLiteral("on") || value == QStringLiteral("off"))
            options.motion = value == QStringLiteral("on");
        else
            options.error = QStringLiteral("--motion takes on or off, not '%1'").arg(value);
    }
    return options;
}

} // namespace zelvo::app
