#include "OptionsList.h"
#include "ProgramFixture.h"
#include "unAbout.h"
#include "unHelp.h"
#include "unRecords.h"
#include "un_Dialog.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// options.dat written by one run and read by the next.
class OptionsFile : public ProgramTest {
protected:
    QString path() const { return folder.filePath(options::FileName); }

    QByteArray bytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList lines() const
    {
        const QString text = QStringDecoder("windows-1251").decode(bytes());
        QStringList lines = text.split("\r\n");
        lines.removeLast();
        return lines;
    }

    void write(const QStringList& lines) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray encoded = QStringEncoder("windows-1251").encode(lines.join("\r\n") + "\r\n");
        file.write(encoded);
    }

    static QStringList defaultLines()
    {
        platform::LineList list;
        options::fillDefaults(list);
        return list.lines();
    }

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
    EXPECT_EQ(window->Label1->text(), "Неизвестный  -  405");
    window->move(-15, 40);
    frmHelp->move(700, 10);
    stop();

    const QByteArray written = bytes();
    EXPECT_EQ(written.count("\r\n"), 288);
    EXPECT_EQ(written.count('\n'), 288) << "no line ends in a lone LF";
    EXPECT_TRUE(written.endsWith("45\r\n"));
    // "Неизвестный" in code page 1251.
    EXPECT_TRUE(written.contains("\xcd\xe5\xe8\xe7\xe2\xe5\xf1\xf2\xed\xfb\xe9\r\n"));
    const QStringList expected
        = QStringList{"-15", "40", "361", "242", "538", "173", "700", "10", "539", "294", "1"} + defaultLines().mid(11);
    EXPECT_EQ(lines(), expected);
}

TEST_F(OptionsFile, NextRunRestoresEveryWindowAndCarriesUnknownLinesThrough)
{
    QStringList stored = defaultLines();
    const QStringList places{"-20", "35", "100", "110", "120", "130", "140", "150", "160", "170", "0"};
    for (int line = 0; line < places.size(); ++line)
        stored[line] = places[line];
    stored[11] = "left by another version";
    stored[269] = "  blanks kept  ";
    stored[270] = "Пётр & Co";
    stored << "line 288"
           << "line 289";
    write(stored);
    putSounds(SoundFiles);

    start();
    EXPECT_EQ(window->pos(), QPoint(-20, 35));
    EXPECT_EQ(frmAbout->pos(), QPoint(100, 110));
    EXPECT_EQ(frmDialog->pos(), QPoint(120, 130));
    EXPECT_EQ(frmHelp->pos(), QPoint(140, 150));
    EXPECT_EQ(frmRecords->pos(), QPoint(160, 170));
    EXPECT_TRUE(window->isSoundOn());
    EXPECT_EQ(window->Label1->text(), "Пётр & Co  -  405");
    EXPECT_EQ(frmRecords->RecordLabels[0]->text(), "1. Пётр & Co");
    stop();

    EXPECT_EQ(lines().mid(11), stored.mid(11));
}

TEST_F(OptionsFile, AnyNonZeroSoundLineMeansOffAndIsWrittenBackAsOne)
{
    putSounds(SoundFiles);
    for (const QString value : {"2", "-1", "1"}) {
        SCOPED_TRACE(value.toStdString());
        QStringList stored = defaultLines();
        stored[0] = "228";
        stored[1] = "68";
        stored[10] = value;
        write(stored);
        start();
        EXPECT_FALSE(window->isSoundOn());
        stop();
        EXPECT_EQ(lines()[10], "1");
    }
}

TEST_F(OptionsFile, DamagedFileShowsOneMessageAndTheProgramRunsOn)
{
    const auto withLine = [](int line, const QString& text) {
        QStringList stored = defaultLines();
        for (int i = 0; i < 10; ++i)
            stored[i] = "50";
        stored[options::SoundOffLine] = "1";
        stored[line] = text;
        return stored;
    };
    const struct {
        const char* what;
        QStringList stored;
        QStringList messages;
        QPoint mainWindow;
        QPoint help;
    } cases[] = {
        {"empty first line", withLine(0, ""), {"'' is not a valid integer value."}, {228, 68}, {531, 167}},
        {"fewer than 280 lines", defaultLines().mid(0, 279),
            // No full stop after a closing bracket, whose code is below the full stop's.
            {"List index out of bounds (279)", "List index out of bounds (279)"}, {228, 68}, {531, 167}},
        // The main window's steps all succeed, so its sound check runs and misses the sounds.
        {"help's top not a number", withLine(7, "12a"),
            {"Звуковые файлы не найдены.", "'12a' is not a valid integer value."}, {50, 50}, {50, 167}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.boxes.clear();
        write(c.stored);
        start();
        EXPECT_EQ(errorTexts(), c.messages);
        EXPECT_EQ(window->pos(), c.mainWindow);
        EXPECT_EQ(frmHelp->pos(), c.help);
        EXPECT_TRUE(window->Timer.isEnabled()) << "the game plays on";
        stop();
        // The end repairs what it can: the positions are written again.
        EXPECT_NO_THROW(lines().at(0).toInt());
    }
}

} // namespace
