/*
 * Checks how the edition, and with it the language of the game, is chosen and that each edition
 * has what it needs. The first test builds a settings file, a command line and an environment for
 * each case, passes them through the same steps in order, and compares the edition that comes out.
 * The second walks the table of editions and checks the locale, the built-in texts and Qt's own
 * translation file of each row.
 */
#include "app/LaunchOptions.h"
#include "platform/Language.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

#include <gtest/gtest.h>

namespace zelvo::app {
namespace {

using storage::Edition;

TEST(Edition, ThePlayersChoiceElseTheDesktopsMessagesLocaleElseRussian)
{
    // Cases that set several sources at once make them disagree, so the result shows which one
    // won. With "language=en" in the settings and "--language=ru" as the option, Russian must come
    // out.
    const struct {
        const char* what;
        // The bytes of the settings file; when empty, no file is made at all.
        QByteArray settings;
        QStringList arguments;
        // Entries of the form NAME=value.
        QStringList environment;
        Edition expected;
    } cases[] = {
        {"nothing at all", "", {}, {}, Edition::Russian},
        {"the setting", "language=en\n", {}, {"LANG=ru_RU.UTF-8"}, Edition::English},
        {"the setting over the desktop", "language=ru\n", {}, {"LANG=en_US.UTF-8"}, Edition::Russian},
        {"the option", "", {"--language", "en"}, {"LANG=ru_RU.UTF-8"}, Edition::English},
        {"the option over the setting", "language=en\n", {"--language=ru"}, {}, Edition::Russian},
        {"a list of languages, English first", "", {}, {"LANGUAGE=en_GB:ru", "LANG=ru_RU.UTF-8"}, Edition::English},
        {"a list of languages, Russian first", "", {}, {"LANGUAGE=ru:en", "LANG=en_US.UTF-8"}, Edition::Russian},
        {"an English desktop", "", {}, {"LANG=en_US.UTF-8"}, Edition::English},
        {"a Russian desktop", "", {}, {"LANG=ru_RU.UTF-8"}, Edition::Russian},
        {"the C locale", "", {}, {"LANG=C"}, Edition::Russian},
        {"the C locale ignores the list", "", {}, {"LANGUAGE=en", "LANG=C.UTF-8"}, Edition::Russian},
        {"POSIX", "", {}, {"LC_ALL=POSIX", "LANG=en_US.UTF-8"}, Edition::Russian},
        {"LC_ALL before the others", "", {}, {"LC_ALL=en_IE.UTF-8", "LC_MESSAGES=ru_RU", "LANG=ru_RU"},
            Edition::English},
        {"the messages before LANG", "", {}, {"LC_MESSAGES=en_AU", "LANG=ru_RU.UTF-8"}, Edition::English},
        {"a language only beginning with en", "", {}, {"LANG=eo.UTF-8", "LANGUAGE=enm"}, Edition::Russian},
        {"another language", "", {}, {"LANG=de_DE.UTF-8"}, Edition::Russian},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps the settings of one from reaching the next.
        const QTemporaryDir folder;
        if (!c.settings.isEmpty()) {
            QFile file(QDir(folder.path()).filePath(storage::Preferences::FileName));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.settings);
        }
        storage::Preferences preferences = storage::Preferences::read(folder.path());
        // The settings are read first and the options laid over them, which is what lets an option
        // win. The program's name stands first in the list, as it does on a real command line.
        parseLaunchOptions(QStringList{"Zelvo"} + c.arguments).applyTo(preferences);
        // Starts out empty, so the language of the machine running the test has no say.
        QProcessEnvironment environment;
        // The first section is the name and the rest is the value: "LANGUAGE=en_GB:ru" gives
        // LANGUAGE and "en_GB:ru".
        for (const QString& variable : c.environment)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        EXPECT_EQ(platform::chosenEdition(preferences, environment), c.expected);
    }
}

// A row of the editions table is a whole edition: its name is the language it writes
// numbers in, its texts are built in and name it, and Qt's texts in its language are there.
TEST(Edition, EveryRowOfTheTableIsAWholeEdition)
{
    for (const storage::EditionRow& row : storage::Editions) {
        SCOPED_TRACE(row.name.toString().toStdString());
        EXPECT_EQ(storage::editionNamed(row.name), row.value);
        EXPECT_EQ(QLocale(row.name.toString()).language(), row.language);
        // Held until the end of the pass, because spokenEdition() is asked below while these texts
        // are in place.
        const std::unique_ptr<QTranslator> texts = platform::installGameTexts(row.value);
        EXPECT_FALSE(texts->isEmpty());
        EXPECT_EQ(platform::spokenEdition(), row.value);
        // A row may name no file of Qt's texts, and then there is nothing to look for.
        if (!row.toolkitTexts.isEmpty()) {
            QTranslator toolkitTexts;
            // The file is only loaded, not installed, so this shows that it is there without
            // changing the language of later tests.
            EXPECT_TRUE(
                toolkitTexts.load(row.toolkitTexts.toString(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        }
    }
}

} // namespace
} // namespace zelvo::app
