/*
 * Runs the program in each edition and compares what it shows, what it gives a screen reader and
 * what it writes to disk with literal texts. A Speaking object puts an edition's texts and number
 * format in place for one scope, and whatever is built or said inside that scope comes out in its
 * language. The first test goes through a whole run, from start() to the file left after stop(),
 * while the other two call the announcement functions directly. In all three the Speaking object
 * has to exist before the first text is asked for.
 */
#include "ProgramFixture.h"
#include "platform/Language.h"
#include "storage/Options.h"
#include "windows/AccessibleText.h"
#include "windows/Announcements.h"
#include "windows/unAbout.h"
#include "windows/unHelp.h"
#include "windows/unRecords.h"
#include "windows/un_Dialog.h"

#include <QAccessible>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>

#include <memory>

namespace zelvo::windows {
namespace {

using storage::Edition;

class EditionTexts : public ProgramTest {
protected:
    // The Russian texts and numbers are the program's own and always installed (see the
    // test main); the English ones go on top of them for one case.
    class Speaking {
    public:
        // Russian needs no translator of its own, so m_texts stays null for it and only the
        // default locale is set.
        explicit Speaking(Edition edition)
            : m_texts(edition == Edition::English ? platform::installGameTexts(edition) : nullptr)
        {
            QLocale::setDefault(platform::localeOf(edition));
        }
        // The locale goes back to Russian whatever it was before, so one Speaking inside another
        // would not bring back the outer edition. The translator is freed after this body, when
        // m_texts is destroyed.
        ~Speaking() { QLocale::setDefault(platform::localeOf(Edition::Russian)); }
        // A copy would set the locale back at the end of its own life, while the first object was
        // still in use.
        Speaking(const Speaking&) = delete;
        Speaking& operator=(const Speaking&) = delete;

    private:
        std::unique_ptr<QTranslator> m_texts;
    };
};

// A line of what a side window gives a screen reader as text, its texts counted in the
// order they were made and their lines as QString::section counts them, -1 the last.
QString lineOf(const SideWindow* window, int content, int line)
{
    const QList<AccessibleText*> texts = window->findChildren<AccessibleText*>();
    // A negative content counts from the end: with three texts, -1 gives index 2.
    const qsizetype index = content < 0 ? texts.size() + content : content;
    // An index outside the list gives an empty string, so a missing text shows up as a failed
    // comparison and not as a crash.
    return index >= 0 && index < texts.size() ? texts.at(index)->text().section(u'\n', line, line) : QString();
}

TEST_F(EditionTexts, AMessageBoxAndTheSideWindowsTextsReadInTheEditionsLanguage)
{
    // Expected texts are kept as UTF-8 literals and turned into QString only where they are
    // compared.
    const struct {
        Edition edition;
        const char* caption;
        const char* text;
        const char* rulesStart;
        const char* firstKeys;
        // The help's last row: the keys that change preferences.
        const char* lastKeys;
        const char* firstCredit;
        // The name that fills a new table of records; it is also part of bestResult, and is looked
        // up in options.dat at the end.
        const char* firstRunsName;
        // The Z key's message, its number written the edition's way.
        const char* sizeMessage;
        // The table of the best results as a screen reader names it, and the best result;
        // the pictures carry the same words.
        const char* resultsName;
        const char* bestResult;
        const char* dialogName;
        const char* dialogCaption;
        const char* placeSaid;
    } cases[] = {
        {Edition::Russian, "Ошибка", "Звуковые файлы не найдены.", "Наберите побольше очков:", "Стрелки — курсор",
            "S, Z, A, U — настройки, игра их помнит", "Весёлая игра с шариками", "Неизвестный",
            "Со следующего запуска игры её окна будут размером 1,5×.", "Рекорды",
            "Лучший результат: Неизвестный  -  405", "Новый рекорд", "Вы установили новый рекорд!!!",
            "Новый рекорд: 2 место из 9."},
        {Edition::English, "Error", "The sound files were not found.", "Score as many points as you can:",
            "Arrows — cursor", "S, Z, A, U — preferences the game remembers", "A cheerful game of coloured balls",
            "Anonymous", "From its next start, the game will show its windows at 1.5×.", "High scores",
            "High score: Anonymous  -  405", "New high score", "You have set a new high score!",
            "New high score: place 2 of 9."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.edition).toStdString());
        // Comes before start() so that the windows are built with this edition's texts, and lasts
        // until the end of the pass, after stop().
        const Speaking speaking(c.edition);
        // Boxes kept from the edition before would upset the counts of 1 and 2 expected below.
        boxes.boxes.clear();
        // A first run: the table of records is made anew.
        QFile::remove(folder.filePath("options.dat"));
        start();
        // ASSERT and not EXPECT, because the next lines index into the list.
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(platform::spokenEdition(), c.edition);
        EXPECT_TRUE(lineOf(frmHelp, 0, 0).startsWith(QString::fromUtf8(c.rulesStart)))
            << lineOf(frmHelp, 0, 0).toStdString();
        EXPECT_EQ(lineOf(frmHelp, 1, 0), QString::fromUtf8(c.firstKeys));
        EXPECT_EQ(lineOf(frmHelp, -1, 0), QString::fromUtf8(c.lastKeys));
        EXPECT_EQ(lineOf(frmAbout, 0, 0), QString::fromUtf8(c.firstCredit));
        // Asked through the accessibility interface, which is the way a screen reader gets the
        // name.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(frmRecords)->text(QAccessible::Name),
            QString::fromUtf8(c.resultsName));
        EXPECT_EQ(controls->Label1->accessibleName(), QString::fromUtf8(c.bestResult));
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(frmDialog)->text(QAccessible::Name), QString::fromUtf8(c.dialogName));
        EXPECT_EQ(frmDialog->windowTitle(), QString::fromUtf8(c.dialogCaption));
        // Calls the announcement itself; no record is set in this run.
        EXPECT_EQ(announcements::place(2), QString::fromUtf8(c.placeSaid));
        // Z changes the size preference, and the message about it arrives as the second box.
        QTest::keyClick(window, Qt::Key_Z);
        ASSERT_EQ(boxes.boxes.size(), 2u);
        EXPECT_EQ(boxes.boxes[1].text, QString::fromUtf8(c.sizeMessage));
        // The program is stopped before options.dat is opened, so the file is read as the finished
        // run left it.
        stop();
        QFile file(folder.filePath("options.dat"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file is decoded as windows-1251, one byte to a letter. The English name is plain
        // ASCII and reads the same in that encoding.
        const QString text = QStringDecoder("windows-1251").decode(file.readAll());
        const QStringList lines = text.split("\r\n");
        // value() gives an empty string when the file has too few lines, so a short file fails the
        // comparison and does not stop the test.
        EXPECT_EQ(lines.value(storage::Options::FirstNameLine), QString::fromUtf8(c.firstRunsName));
    }
}

TEST_F(EditionTexts, CountsTakeEachLanguagesForms)
{
    // 21 is singular in Russian, "21 час", but plural in English, "21 hours". Units above the
    // largest one in use are left out, while zeros below it are said: {0, 1, 1} has no hours, and
    // {101, 0, 0} keeps its minutes and seconds. 3'000'000'001 is more than a signed 32-bit number
    // holds, so the count must not be narrowed on its way to the text.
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
        // Made anew for each case, so that a Russian row and an English one can stand side by side
        // in the table.
        const Speaking speaking(c.edition);
        EXPECT_EQ(announcements::timeLeft(c.clock), QString::fromUtf8(c.said));
    }
}

TEST_F(EditionTexts, TheEnglishEditionSaysTheBoardAndTheWarningsInEnglish)
{
    // Must stand above the table: the announcements are made while the table is filled, and below
    // it they would come out in Russian.
    const Speaking speaking(Edition::English);
    // The line of the board uses the numbers 0 to 7 once each, so one sentence covers the names of
    // eight colours.
    const struct {
        QString said;
        const char* expected;
    } cases[] = {
        {announcements::gameOver(engine::Ending::TimeUp, 1), "Time's up. 1 point."},
        {announcements::gameOver(engine::Ending::NoMoves, 42), "No moves left. 42 points."},
        {announcements::lastSeconds(10), "10 seconds"},
        {announcements::score(42), "Score: 42."},
        {announcements::line(announcements::Line::Column, 0, {0, 1, 2, 3, 4, 5, 6, 7}),
            "Column 1: orange, pink, blue, red, light blue, purple, white, green."},
        {announcements::swapRefused(), "No run, the balls went back."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.said, QString::fromUtf8(c.expected));
}

} // namespace
} // namespace zelvo::windows
