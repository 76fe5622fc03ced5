#include "ProgramFixture.h"
#include "platform/Language.h"
#include "storage/Options.h"
#include "windows/AccessibleText.h"
#include "windows/Announcements.h"
#include "windows/unAbout.h"
#include "windows/unHelp.h"

#include <QFile>
#include <QStringDecoder>

#include <memory>

namespace zelvo::windows {
namespace {

using storage::Edition;

class EditionTexts : public ProgramTest {
protected:
    // The Russian texts are the program's own and always installed (see the test main);
    // the English ones go on top of them for one case.
    static std::unique_ptr<QTranslator> speakIn(Edition edition)
    {
        return edition == Edition::English ? platform::installGameTexts(edition) : nullptr;
    }
};

// A line of what a side window gives a screen reader as text, its texts counted in the
// order they were made; the line counted as QString::section counts, -1 the last.
QString lineOf(const SideWindow* window, int content, int line)
{
    const QList<AccessibleText*> texts = window->findChildren<AccessibleText*>();
    return content < texts.size() ? texts.at(content)->text().section(u'\n', line, line) : QString();
}

TEST_F(EditionTexts, AMessageBoxAndTheSideWindowsTextsReadInTheEditionsLanguage)
{
    const struct {
        Edition edition;
        const char* caption;
        const char* text;
        const char* firstKeys;
        // The help's last row: the keys that change preferences.
        const char* lastKeys;
        const char* firstCredit;
        const char* firstRunsName;
    } cases[] = {
        {Edition::Russian, "Ошибка", "Звуковые файлы не найдены.", "Стрелки — курсор",
            "S, Z, A — настройки, игра их запоминает", "Весёлая игра с шариками", "Неизвестный"},
        {Edition::English, "Error", "The sound files were not found.",
            "arrows — show the cursor and move it over the board", "S, Z, A — preferences the game remembers",
            "A merry game with balls", "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.edition).toStdString());
        const auto texts = speakIn(c.edition);
        boxes.boxes.clear();
        // A first run: the table of records is made anew.
        QFile::remove(folder.filePath("options.dat"));
        start();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(platform::spokenEdition(), c.edition);
        EXPECT_EQ(lineOf(frmHelp, 1, 0), QString::fromUtf8(c.firstKeys));
        EXPECT_EQ(lineOf(frmHelp, 1, -1), QString::fromUtf8(c.lastKeys));
        EXPECT_EQ(lineOf(frmAbout, 0, 0), QString::fromUtf8(c.firstCredit));
        stop();
        QFile file(folder.filePath("options.dat"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QStringDecoder("windows-1251").decode(file.readAll());
        const QStringList lines = text.split("\r\n");
        EXPECT_EQ(lines.value(storage::Options::FirstNameLine), QString::fromUtf8(c.firstRunsName));
    }
}

TEST_F(EditionTexts, CountsTakeEachLanguagesForms)
{
    const struct {
        Edition edition;
        engine::ClockValue clock;
        const char* said;
    } cases[] = {
        {Edition::Russian, {21, 2, 11}, "Осталось 21 час 2 минуты 11 секунд."},
        {Edition::English, {21, 2, 11}, "21 hours 2 minutes 11 seconds left."},
        {Edition::English, {0, 1, 1}, "1 minute 1 second left."},
        {Edition::English, {101, 0, 0}, "101 hours 0 minutes 0 seconds left."},
        {Edition::English, {0, 0, 3'000'000'001}, "3000000001 seconds left."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        const auto texts = speakIn(c.edition);
        EXPECT_EQ(announcements::timeLeft(c.clock), QString::fromUtf8(c.said));
    }
}

} // namespace
} // namespace zelvo::windows
