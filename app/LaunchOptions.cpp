#include "app/LaunchOptions.h"

#include <QCommandLineParser>
#include <QHash>
#include <QStringList>

namespace zelvo::app {

namespace {

std::optional<bool> motionNamed(QStringView name)
{
    if (name == u"on" || name == u"off")
        return name == u"on";
    return std::nullopt;
}

// The names of the editions, in the order of the alphabet: "en or ru".
QString editionNames()
{
    QStringList names;
    for (const storage::EditionRow& edition : storage::Editions)
        names << edition.name.toString();
    names.sort();
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// One value given to one of our options: of those that can be taken, the last counts; the
// first that cannot, from the left, is the one the player is told of.
template <typename Value>
void take(const QString& option, const QString& given, std::optional<Value> (*named)(QStringView),
    const QString& values, std::optional<Value>& value, QString& error)
{
    if (const std::optional<Value> taken = named(given))
        value = taken;
    else if (error.isEmpty())
        error = QStringLiteral("--%1 takes %2, not '%3'").arg(option, values, given);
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
    if (pace)
        preferences.pace = *pace;
}

LaunchOptions parseLaunchOptions(const QStringList& arguments)
{
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QString(), QStringLiteral("size"));
    const QCommandLineOption motionOption(QStringLiteral("motion"), QString(), QStringLiteral("on|off"));
    const QCommandLineOption languageOption(QStringLiteral("language"), QString(), QStringLiteral("name"));
    const QCommandLineOption paceOption(QStringLiteral("pace"), QString(), QStringLiteral("pace"));
    const QCommandLineOption checkOption(QStringLiteral("check-options"));
    QCommandLineParser parser;
    parser.addOptions({scaleOption, motionOption, languageOption, paceOption, checkOption});
    // Unknown arguments are not ours to refuse; an option of ours without its value is
    // still found, with no value.
    parser.parse(arguments);

    LaunchOptions options;
    options.checkOnly = parser.isSet(checkOption);
    // The names come in the order given, once for each time; the values of each in the same order.
    QHash<QString, qsizetype> taken;
    for (const QString& option : parser.optionNames()) {
        const QString given = parser.values(option).value(taken[option]++);
        if (option == scaleOption.names().constFirst())
            take(option, given, storage::scaleNamed, QStringLiteral("1, 1.5 or 2"), options.scale, options.error);
        else if (option == motionOption.names().constFirst())
            take(option, given, motionNamed, QStringLiteral("on or off"), options.motion, options.error);
        else if (option == languageOption.names().constFirst())
            take(option, given, storage::editionNamed, editionNames(), options.language, options.error);
        else if (option == paceOption.names().constFirst())
            take(option, given, storage::paceNamed, QStringLiteral("timed, untimed or first-move"), options.pace,
                options.error);
    }
    return options;
}

} // namespace zelvo::app
