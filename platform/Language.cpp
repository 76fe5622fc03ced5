#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <optional>
#include <utility>

namespace zelvo::platform {

namespace {

using storage::Edition;

bool isLanguageFreeLocale(const QString& locale)
{
    return locale.isEmpty() || locale == u"C" || locale == u"POSIX" || locale.startsWith(u"C.");
}

// The edition of a locale's language, if the game is made in it: "en", "en_GB",
// "en_US.UTF-8" and "en@shaw" all ask for "en", the language being what comes before the rest.
std::optional<Edition> editionAskedBy(const QString& locale)
{
    return storage::editionNamed(locale.section(QRegularExpression(QStringLiteral("[_.@]")), 0, 0));
}

Edition desktopEdition(const QProcessEnvironment& environment)
{
    // Read as gettext reads them: the first of these that is set is the messages locale;
    // LANGUAGE's list of languages comes before it, unless that locale is C, which has no
    // language to prefer at all.
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(name));
        if (!locale.isEmpty())
            break;
    }
    if (isLanguageFreeLocale(locale))
        return storage::SourceEdition;
    const QStringList languages = environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    return editionAskedBy(languages.isEmpty() ? locale : languages.constFirst()).value_or(storage::SourceEdition);
}

} // namespace

std::unique_ptr<QTranslator> installGameTexts(Edition edition)
{
    auto texts = std::make_unique<QTranslator>();
    // Compiled in: a missing file here is a broken build, not something a player can cause.
    if (texts->load(QStringLiteral(":/translations/zelvo_%1.qm").arg(nameOf(edition))))
        QCoreApplication::installTranslator(texts.get());
    else
        qWarning("The game's texts for the edition '%s' are missing", qPrintable(nameOf(edition)));
    return texts;
}

Edition spokenEdition()
{
    return storage::editionNamed(QCoreApplication::translate("Zelvo", "ru", "the code of the language of these texts"))
        .value_or(storage::SourceEdition);
}

Edition chosenEdition(const storage::Preferences& preferences, const QProcessEnvironment& environment)
{
    return preferences.language ? *preferences.language : desktopEdition(environment);
}

QLocale localeOf(Edition edition)
{
    // Qt carries the formats of every language itself: no locale need be installed.
    const storage::EditionRow& row = storage::rowOf(edition);
    return QLocale(row.language, row.territory);
}

void speak(Edition edition)
{
    QLocale::setDefault(localeOf(edition));
    static bool translated = false;
    if (std::exchange(translated, true))
        return;
    installGameTexts(edition).release()->setParent(QCoreApplication::instance());
    const QStringView toolkitName = storage::rowOf(edition).toolkitTexts;
    if (toolkitName.isEmpty())
        return;
    auto* toolkitTexts = new QTranslator(QCoreApplication::instance());
    if (toolkitTexts->load(toolkitName.toString(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkitTexts);
}

} // namespace zelvo::platform
