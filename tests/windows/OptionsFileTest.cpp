#include "ProgramFixture.h"
#include "storage/Options.h"
#include "windows/unAbout.h"
#include "windows/unHelp.h"
#include "windows/unRecords.h"
#include "windows/un_Dialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringDecoder>
#include <QStringEncoder>

#include <sys/stat.h>

namespace zelvo::windows {
namespace {

// Compared as a whole with the text of a box, so every change of the wording must be made here as
// well.
const QString Repaired = "Файл настроек options.dat был повреждён и восстановлен. "
                         "Прежний файл сохранён как options.dat.bak.";

// options.dat written by one run and read by the next.
class OptionsFile : public ProgramTest {
protected:
    QString path() const { return folder.filePath(storage::Options::FileName); }

    QByteArray bytes() const { return bytesOf(path()); }

    // The file's lines without their ends. Text that ends in CR LF splits into one piece too many,
    // an empty one, which removeLast() takes off, so the size is the number of lines. An empty
    // file gives an empty list.
    QStringList lines() const
    {
        const QString text = QStringDecoder("windows-1251").decode(bytes());
        QStringList lines = text.split("\r\n");
        lines.removeLast();
        return lines;
    }

    // The reverse of lines(): every line, the last one too, gets its CR LF. An empty list would
    // still give one line end, which is why the test of an empty file passes empty bytes instead.
    static QByteArray encoded(const QStringList& lines)
    {
        return QStringEncoder("windows-1251").encode(lines.join("\r\n") + "\r\n");
    }

    void write(const QStringList& lines) const { writeBytes(path(), encoded(lines)); }

    // Replaces whatever the file held. The QFile closes as the function returns, so the program
    // can read the bytes right afterwards. It returns void because ASSERT_TRUE needs that.
    static void writeBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened gives empty bytes, the same as an empty file.
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Taken from a fresh Options that has read no file. Its first line is empty, so a test that
    // wants a quiet start fills in the places itself.
    static QStringList defaultLines() { return storage::Options().lines(); }

    // The default lines with the first ones, the places and the sound switch, as given.
    static QStringList withPlaces(const QStringList& places)
    {
        QStringList lines = defaultLines();
        for (int line = 0; line < places.size(); ++line)
            lines[line] = places[line];
        return lines;
    }

    // A run's file: every window placed, the sound on, and the default table.
    static QStringList placedLines()
    {
        // No number occurs twice among the places, so a window put where another belongs would be
        // noticed.
        return withPlaces({"20", "35", "100", "110", "120", "130", "140", "150", "160", "170", "0"});
    }

    // Where the five windows stand, in the order of their lines.
    QList<QPoint> shownPlaces() const
    {
        return {window->pos(), frmAbout->pos(), frmDialog->pos(), frmHelp->pos(), frmRecords->pos()};
    }

    // The texts in the order the boxes came up, so that one comparison checks their number and
    // their order too.
    QStringList errorTexts() const
    {
        QStringList texts;
        for (const auto& box : boxes.boxes)
            texts << box.text;
        return texts;
    }
};

TEST_F(OptionsFile, FirstRunWritesEveryPlaceTheSwitchAndTheTableInCodePage1251)
{
    start();
    EXPECT_EQ(controls->Label1->text(), "Неизвестный  -  405");
    // A place left of the screen's edge checks that a negative number is written as it is.
    window->move(-15, 40);
    frmHelp->move(700, 10);
    stop();

    const QByteArray written = bytes();
    // As many CR LF pairs as LF characters means that each LF belongs to a pair.
    EXPECT_EQ(written.count("\r\n"), 288);
    EXPECT_EQ(written.count('\n'), 288) << "no line ends in a lone LF";
    EXPECT_TRUE(written.endsWith("45\r\n"));
    // "Неизвестный" in code page 1251.
    EXPECT_TRUE(written.contains("\xcd\xe5\xe8\xe7\xe2\xe5\xf1\xf2\xed\xfb\xe9\r\n"));
    // The main and help windows stand where they were moved, the other three at their design
    // places although the test did not touch them. The 1 is the switch, off.
    const QStringList expected
        = QStringList{"-15", "40", "361", "242", "538", "173", "700", "10", "539", "294", "1"} + defaultLines().mid(11);
    EXPECT_EQ(lines(), expected);
}

TEST_F(OptionsFile, NextRunRestoresEveryWindowAndCarriesUnknownLinesThrough)
{
    QStringList stored = placedLines();
    stored[11] = "left by another version";
    stored[269] = "  blanks kept  ";
    stored[270] = "Пётр & Co";
    // Two lines past the 288 the program writes itself.
    stored << "line 288"
           << "line 289";
    write(stored);
    putSounds(SoundFiles);

    start();
    EXPECT_EQ(window->pos(), QPoint(20, 35));
    EXPECT_EQ(frmAbout->pos(), QPoint(100, 110));
    EXPECT_EQ(frmDialog->pos(), QPoint(120, 130));
    EXPECT_EQ(frmHelp->pos(), QPoint(140, 150));
    EXPECT_EQ(frmRecords->pos(), QPoint(160, 170));
    EXPECT_TRUE(window->isSoundOn());
    EXPECT_EQ(controls->Label1->text(), "Пётр & Co  -  405");
    EXPECT_EQ(frmRecords->RecordLabels()[0]->text(), "1. Пётр & Co");
    stop();

    // The whole tail is compared, the two extra lines included. The lines before it are the places
    // and the switch.
    EXPECT_EQ(lines().mid(11), stored.mid(11));
}

TEST_F(OptionsFile, WindowSavedWhollyOffEveryScreenComesBackToItsDesignPlace)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a screen that starts at 0 the main window, 583 wide, would cover columns -583 to -1. The
    // bottom() of a QRect is its last row inside, so bottom() + 1 is the first row outside.
    write(withPlaces({QString::number(screen.left() - 583), "35", // the main window just off the left edge
        QString::number(screen.left() - 273), "40", // about: one column still on screen
        "120", QString::number(screen.bottom() + 1), // dialog: just below the screen
        "5000", "5000", // help: far away
        "160", "170", "1"}));
    start();
    EXPECT_EQ(shownPlaces(), QList<QPoint>({{228, 68}, {screen.left() - 273, 40}, {538, 173}, {531, 167}, {160, 170}}))
        << "partly on screen, the about window stays";
}

TEST_F(OptionsFile, PlaceWithoutTheDragStripOnTheScreenComesBackWithIt)
{
    // The available area leaves out panels and the like, so its top need not be 0.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // From -470 the 579 rows reach down to row 108, so on a screen starting at 0 part of the
    // window shows. Its drag strip, rows 0 to 109 of the window, lies above the screen, and the
    // player could not pull it back.
    write(withPlaces({"300", "-470", // the main window's strip above the screen
        "100", "110", "120", "130", QString::number(screen.right() - 100),
        QString::number(screen.bottom() - 20), // help: its buttons off the screen
        "160", "170", "1"}));
    start();
    // The top alone is corrected; the left, 300, was fine and stays.
    EXPECT_EQ(window->pos(), QPoint(300, screen.top()));
    QRect helpShown;
    // Measured while the window is open and before Escape closes it, since showModal() returns
    // after that.
    whenShown(frmHelp, [&] {
        helpShown = frmHelp->geometry();
        QTest::keyClick(frmHelp, Qt::Key_Escape);
    });
    frmHelp->showModal();
    // right() and bottom() are the last column and row inside, so the + 1 brings the window's far
    // edges exactly onto the edges of the screen.
    EXPECT_EQ(helpShown,
        QRect(screen.right() + 1 - frmHelp->width(), screen.bottom() + 1 - frmHelp->height(), frmHelp->width(),
            frmHelp->height()))
        << "a side window comes whole into view";
    stop();
    EXPECT_EQ(lines().mid(0, 8),
        QStringList({"300", QString::number(screen.top()), "100", "110", "120", "130",
            QString::number(helpShown.left()), QString::number(helpShown.top())}))
        << "the end keeps where they stood";
}

// A window's size added to such a place would overflow: the sanitizer build ends the test there.
TEST_F(OptionsFile, PlaceAtTheEndsOfTheIntegersComesBackToTheDesignPlace)
{
    // The largest and smallest 32-bit integers. Adding a width of 583 to the first does not fit in
    // an int.
    write(withPlaces({"2147483647", "2147483647", // the main window at the largest place there is
        "-2147483648", "-2147483648", // about: the smallest
        "2147483647", "68", // dialog: only its left beyond every screen
        "100", "-2147483648", // help: only its top
        "160", "170", "1"}));
    start();
    // Left and top are judged together: the dialog's top of 68 was usable, but its left was not,
    // and both go back. The records window, with an ordinary place, keeps it.
    EXPECT_EQ(shownPlaces(), QList<QPoint>({{228, 68}, {361, 242}, {538, 173}, {531, 167}, {160, 170}}));
    stop();
    EXPECT_EQ(
        lines().mid(0, 11), QStringList({"228", "68", "361", "242", "538", "173", "531", "167", "160", "170", "1"}))
        << "the design places are what the end keeps";
}

TEST_F(OptionsFile, AnyNonZeroSoundLineMeansOffAndIsWrittenBackAsOne)
{
    // With the sounds in place, it is the stored value that keeps the switch off and not a failed
    // search for the files.
    putSounds(SoundFiles);
    for (const QString value : {"2", "-1", "1"}) {
        SCOPED_TRACE(value.toStdString());
        QStringList stored = defaultLines();
        // The main window needs both its numbers to get as far as the switch; an empty line here
        // would stop it before.
        stored[0] = "228";
        stored[1] = "68";
        stored[10] = value;
        write(stored);
        start();
        EXPECT_FALSE(window->isSoundOn());
        stop();
        // Whatever non-zero number was stored, the end writes 1.
        EXPECT_EQ(lines()[10], "1");
    }
}

TEST_F(OptionsFile, DamagedFileShowsOneMessageAndTheProgramRunsOn)
{
    // Ten usable places and the sound off, then the line under test. It is set last because it may
    // be one of those eleven.
    const auto withLine = [](int line, const QString& text) {
        QStringList stored = defaultLines();
        for (int i = 0; i < 10; ++i)
            stored[i] = "50";
        stored[storage::Options::SoundOffLine] = "1";
        stored[line] = text;
        return stored;
    };
    // The two places show how far the reading came. An empty first line stops it for help as well,
    // which stays at (531, 167) although its own lines hold 50. With a bad top, help has already
    // taken its left, 50, and keeps its design top, 167.
    const struct {
        const char* what;
        QStringList stored;
        QStringList messages;
        QPoint mainWindow;
        QPoint help;
    } cases[] = {
        {"empty first line", withLine(0, ""), {"'' is not a valid integer value."}, {228, 68}, {531, 167}},
        // The lines it has are read as they stand: its first is empty.
        {"fewer than 280 lines", defaultLines().mid(0, 279), {Repaired, "'' is not a valid integer value."}, {228, 68},
            {531, 167}},
        // The main window's steps all succeed, so its sound check runs and misses the sounds.
        {"help's top not a number", withLine(7, "12a"),
            {"Звуковые файлы не найдены.", "'12a' is not a valid integer value."}, {50, 50}, {50, 167}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder gathers boxes over all runs of a test, so each case starts with an empty
        // list.
        boxes.boxes.clear();
        write(c.stored);
        start();
        EXPECT_EQ(errorTexts(), c.messages);
        EXPECT_EQ(window->pos(), c.mainWindow);
        EXPECT_EQ(frmHelp->pos(), c.help);
        EXPECT_TRUE(controls->Timer.isEnabled()) << "the game plays on";
        stop();
        // The end repairs what it can: the positions are written again.
        EXPECT_NO_THROW(lines().at(0).toInt());
    }
}

TEST_F(OptionsFile, FileThatEndsEarlyIsCompletedAndKeptBesideIt)
{
    QStringList played = placedLines();
    played[50] = "a note";
    // Names and scores unlike the defaults, 9000 down to 8992, so that a kept row can be told from
    // a refilled one.
    for (int place = 0; place < 9; ++place) {
        played[storage::Options::FirstNameLine + place] = "Игрок";
        played[storage::Options::FirstScoreLine + place] = QString::number(9000 - place);
    }
    const QByteArray whole = encoded(played);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated. Unsigned
    // arithmetic wraps around without harm, and the top byte is taken because the low bits of such
    // a generator repeat quickly.
    const QByteArray randomBytes = [] {
        QByteArray bytes;
        quint32 state = 12345;
        for (int i = 0; i < 3000; ++i) {
            state = state * 1103515245 + 12345;
            bytes.append(char(state >> 24));
        }
        return bytes;
    }();
    const QPoint helpDesign(531, 167), recordsDesign(539, 294);
    const struct {
        const char* what;
        QByteArray bytes;
        int linesKept; // how many lines of `played` the repaired file keeps
        QPoint help, records;
        bool soundOn;
    } cases[] = {
        {"cut after line 100", encoded(played.mid(0, 100)), 100, {140, 150}, {160, 170}, true},
        {"a NUL after line 100", QByteArray(whole).insert(encoded(played.mid(0, 100)).size(), '\0'), 100, {140, 150},
            {160, 170}, true},
        {"cut after line 8", encoded(played.mid(0, 8)), 8, {140, 150}, recordsDesign, false},
        {"cut after line 6", encoded(played.mid(0, 6)), 6, helpDesign, recordsDesign, false},
        {"empty", QByteArray(), 0, helpDesign, recordsDesign, false},
        {"random bytes", randomBytes, -1, {}, {}, false},
    };
    putSounds(SoundFiles);
    // An older backup is already there, to show that the repair replaces it with the damaged
    // bytes.
    writeBytes(folder.filePath("options.dat.bak"), "an older copy");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.boxes.clear();
        writeBytes(path(), c.bytes);
        start();
        // Counted rather than compared, because random bytes may raise further boxes.
        EXPECT_EQ(errorTexts().count(Repaired), 1);
        EXPECT_EQ(bytesOf(folder.filePath("options.dat.bak")), c.bytes) << "what the damaged file held is kept";
        if (c.linesKept >= 0) {
            EXPECT_EQ(errorTexts(), QStringList{Repaired}) << "nothing missing raises a box";
            EXPECT_EQ(frmHelp->pos(), c.help);
            EXPECT_EQ(frmRecords->pos(), c.records);
            EXPECT_EQ(window->isSoundOn(), c.soundOn);
        }
        stop();
        const QStringList repaired = lines();
        ASSERT_EQ(repaired.size(), 288);
        if (c.linesKept >= 0) {
            EXPECT_EQ(repaired.mid(11, qMax(0, c.linesKept - 11)), played.mid(11, qMax(0, c.linesKept - 11)));
            EXPECT_EQ(repaired.mid(qMax(c.linesKept, 11)), defaultLines().mid(qMax(c.linesKept, 11)));
        }
    }
}

TEST_F(OptionsFile, WhatIsNotARegularFileOfSensibleSizeIsNeitherReadNorReplaced)
{
    const QString pipe = folder.filePath("pipe");
    // Opening a pipe to read waits until somebody writes to it, so a program that took this for a
    // file would hang in its start.
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    // One byte over the limit. resize() sets the length without any content having to be written.
    const auto large = [this] {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(storage::LineList::MaxFileBytes + 1));
    };
    const struct {
        const char* what;
        std::function<void()> make;
        QString message;
    } cases[] = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path().toLocal8Bit().constData(), 0600), 0); },
            "Cannot open file options.dat."},
        {"a link to a pipe", [&] { ASSERT_TRUE(QFile::link(pipe, path())); }, "Cannot open file options.dat."},
        {"larger than 16 MiB", large, "Файл options.dat слишком велик: больше 16 МБ."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.boxes.clear();
        // Clears the way for the next case. Removing a link takes away the link and leaves the
        // pipe it points to, which lies under another name.
        QFile::remove(path());
        c.make();
        const QFileInfo before(path());
        start();
        EXPECT_EQ(errorTexts(), QStringList{c.message});
        EXPECT_EQ(controls->Label1->text(), "Неизвестный  -  405") << "the defaults stand";
        stop();
        const QFileInfo after(path());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isFile(), before.isFile()) << "not replaced by a regular file";
        EXPECT_EQ(after.size(), before.size());
    }
}

TEST_F(OptionsFile, StartRemovesOnlyWhatAKilledWriteOfItsOwnLeft)
{
    // The name must match to the last character: options.dat.zelvo-unfinished goes, while the same
    // with a 2 at its end stays.
    const struct {
        QString name;
        bool removed;
    } cases[] = {
        {"options.dat.zelvo-unfinished", true},
        {"options.dat.bak.zelvo-unfinished", true},
        // The player's own files, whatever they look like.
        {"options.dat.backup", false},
        {"options.dat.old123", false},
        {"options.dat.2024ab", false},
        {"options.dat.AbCxYz", false},
        {"options.dat.bak", false},
        {"other.dat.zelvo-unfinished", false},
        {"options.dat.zelvo-unfinished2", false},
    };
    // All of them older than the start, as what a killed write left would be.
    const QDateTime past = QDateTime::currentDateTime().addSecs(-60);
    for (const auto& c : cases) {
        QFile file(folder.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Set while the file is open, as setFileTime() requires.
        ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    start();
    for (const auto& c : cases)
        EXPECT_NE(QFile::exists(folder.filePath(c.name)), c.removed) << c.name.toStdString();
    stop();
    EXPECT_FALSE(QFile::exists(folder.filePath("options.dat.zelvo-unfinished"))) << "a whole write leaves nothing";
}

TEST_F(OptionsFile, ScoreThatIsNotANumberIsRepairedAsAMissingRowAndRankingWorksAgain)
{
    // Each score fails as a whole number in its own way; even a blank in front of good digits
    // counts as damage.
    const struct {
        const char* what;
        int row;
        QString score;
    } cases[] = {
        {"letters after digits", 3, "12a"},
        {"empty", 0, ""},
        {"a blank before the digits", 8, " 45"},
        {"beyond 32 bits", 5, "99999999999"},
    };
    putSounds(SoundFiles);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.boxes.clear();
        QStringList stored = placedLines();
        // Switches off the sound that placedLines() leaves on.
        stored[storage::Options::SoundOffLine] = "1";
        for (int row = 0; row < 9; ++row) {
            stored[storage::Options::FirstNameLine + row] = "Игрок " + QString::number(row + 1);
            stored[storage::Options::FirstScoreLine + row] = QString::number(9000 - row);
        }
        stored[storage::Options::FirstScoreLine + c.row] = c.score;
        write(stored);
        // Read before the start, which replaces the file with the repaired one.
        const QByteArray damaged = bytes();

        start();
        EXPECT_EQ(errorTexts(), QStringList{Repaired});
        EXPECT_EQ(bytesOf(folder.filePath("options.dat.bak")), damaged);
        QStringList repaired = stored;
        // Name and score are replaced together, since a name without its score is no row. Row 3,
        // for example, gets the default score 405 - 135 = 270.
        repaired[storage::Options::FirstNameLine + c.row] = "Неизвестный";
        repaired[storage::Options::FirstScoreLine + c.row] = QString::number(405 - 45 * c.row);
        EXPECT_EQ(window->options().lines(), repaired) << "every readable row stays";
        EXPECT_EQ(frmRecords->RecordLabels()[c.row]->text(), QString::number(c.row + 1) + ". Неизвестный");

        // More than the 9000 of the best row, so the new score comes first whichever row was
        // repaired.
        controls->Label2->setText("10000");
        // The ranking opens the name dialog and waits for it, so the click must be arranged first.
        // With no name typed, the entry goes in as the default one.
        whenShown(frmDialog, [] { QTest::mouseClick(frmDialog->Button1(), Qt::LeftButton); });
        EXPECT_TRUE(frmRecords->CheckNewRecord());
        EXPECT_EQ(controls->Label1->text(), "Неизвестный  -  10000");
        stop();
    }
}

TEST_F(OptionsFile, RankingWritesTheFileAtOnceAsTheEndWould)
{
    putSounds(SoundFiles);
    QStringList stored = placedLines();
    stored[storage::Options::SoundOffLine] = "1";
    write(stored);
    start();
    // Moved after the start, so the file written by the ranking shows whether the places come from
    // the windows or from what was read.
    window->move(-15, 40);
    frmHelp->move(700, 10);
    // Above 405, the best default score, so the entry takes the first row.
    controls->Label2->setText("500");
    whenShown(frmDialog, [] {
        type(frmDialog->Edit1(), "Оля");
        QTest::keyClick(frmDialog->Edit1(), Qt::Key_Return);
    });
    ASSERT_TRUE(frmRecords->CheckNewRecord());

    // Read while the program still runs: the ranking has to have written the file without waiting
    // for the end.
    const QStringList ranked = lines();
    ASSERT_EQ(ranked.size(), 288);
    EXPECT_EQ(
        ranked.mid(0, 11), QStringList({"-15", "40", "100", "110", "120", "130", "700", "10", "160", "170", "1"}));
    EXPECT_EQ(ranked[storage::Options::FirstNameLine], QString("Оля"));
    EXPECT_EQ(ranked[storage::Options::FirstScoreLine], QString("500"));
    // Kept for the comparison after the stop, which writes again from an unchanged state.
    const QByteArray rankedBytes = bytes();
    stop();
    EXPECT_EQ(bytes(), rankedBytes) << "the end writes the very same file";
}

} // namespace
} // namespace zelvo::windows
