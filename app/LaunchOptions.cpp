#include "app/LaunchOptions.h"

#include <QCommandLineParser>

namespace zelvo::app {

namespace {

std::optional<bool> motionNamed(QStringView name)
{
    if (name == u"on" || name == u"off")
        return name == u"on";
    return std::nullopt;
}

// The value given to one of our options, or why it cannot be taken.
template <typename Value>
void take(const QCommandLineParser& parser, const QCommandLineOption& option,
    std::optional<Value> (*named)(QStringView), const char* values, std::optional<Value>& value, QString& error)
{
    if (!parser.isSet(option))
        return;
    const QString given = parser.value(option);
    value = named(given);
    if (!value)
        error
            = QStringLiteral("--%1 takes %2, not '%3'").arg(option.names().constFirst(), QLatin1String(values), given);
}

} // namespace

void LaunchOptions::applyTo(storage::Preferences& preferences) const
{
    if (scale)
        preferences.scale = *scale;
    if (motion)
        preferences.motion = *motion;
    if (language)
        preferences.language = language;
}

LaunchOptions parseLaunchOptions(const QStringList& arguments)
{
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QString(), QStringLiteral("size"));
    const QCommandLineOption motionOption(QStringLiteral("motion"), QString(), QStringLiteral("on|off"));
    const QCommandLineOption languageOption(QStringLiteral("language"), QString(), QStringLiteral("en|ru"));
    QCommandLineParser parser;
    parser.addOptions({scaleOption, motionOption, languageOption});
    // Unknown arguments are not ours to refuse; an option of ours without its value is
    // still found, with no value.
    parser.parse(arguments);

    LaunchOptions options;
    take(parser, scaleOption, storage::scaleNamed, "1, 1.5 or 2", options.scale, options.error);
    take(parser, motionOption, motionNamed, "on or off", options.motion, options.error);
    take(parser, languageOption, storage::editionNamed, "en or ru", options.language, options.error);
    return options;
}

} // namespace zelvo::app
