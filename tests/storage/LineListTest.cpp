/*
 * Checks a list of text lines against real files in a temporary folder. Loading is tested for line
 * ends, null bytes, refused kinds of file and the size limit; saving for the exact bytes written,
 * links, permissions and failures half-way. Many tests write a file with one helper, run the list
 * on it, and compare either the lines or the raw bytes, so a fault in loading cannot hide one in
 * saving.
 */
#include "storage/LineList.h"
#include <ErrorMessage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zelvo::storage {
namespace {

// Each test has a fixture and so a folder of its own, which is removed at the end.
class LineListFiles : public testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // The name is fixed, so a second call in the same test replaces the first file.
    QString write(const QByteArray& bytes) const
    {
        QFile file(path("lines.txt"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QByteArray read(const QString& filePath) const
    {
        QFile file(filePath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

private:
    QTemporaryDir m_dir;
};

TEST(FileErrors, MessagesReadAsPlayersKnowThem)
{
    EXPECT_STREQ(listIndexError(288).what(), "List index out of bounds (288)");
    EXPECT_STREQ(cannotOpenFileError("/a/b.dat").what(), "Cannot open file /a/b.dat");
    EXPECT_STREQ(cannotCreateFileError("/a/b.dat").what(), "Cannot create file /a/b.dat");
}

TEST_F(LineListFiles, ReadsEveryKindOfLineEnd)
{
    // CR LF is one end, while LF CR is two and leaves an empty line between. An end at the close
    // of the file starts no further line, so "a\r\n" is one line and "\r\n" is one empty line. The
    // first null byte ends the text. Such bytes are given with their length, as a plain literal
    // would stop at the null.
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\n", {"a"}},
        {"a\r", {"a"}},
        {"\r\n", {""}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"  x \t\r\n", {"  x \t"}},
        {QByteArray("a\r\nb\0c\r\nd", 9), {"a", "b"}},
        {QByteArray("\0a\r\n", 4), {}},
        {"\xC0\xDF\xE0\xFF \xA8\xB8", {QString::fromUtf8("АЯая Ёё")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toHex(' ').toStdString());
        LineList list;
        // Loading has to replace what the list held, so this line must not turn up in any result.
        list.append("stale");
        list.loadFromFile(write(c.bytes));
        EXPECT_EQ(list.lines(), c.lines);
    }
}

TEST_F(LineListFiles, WritesCodePage1251WithCrLfAfterEveryLine)
{
    LineList list;
    for (const char* line : {"Неизвестный", "", "-45", "Ёё а?☺€"})
        list.append(QString::fromUtf8(line));
    list.saveToFile(path("out.txt"));

    // Of the two question marks the first was in the line and the second stands for the smiley,
    // which the code page lacks. The euro sign is in it, as 0x88.
    EXPECT_EQ(read(path("out.txt")),
        QByteArray("\xCD\xE5\xE8\xE7\xE2\xE5\xF1\xF2\xED\xFB\xE9\r\n\r\n-45\r\n\xA8\xB8 \xE0??\x88\r\n"));
}

// Each such character becomes one blank, so CR LF inside a line gives two. Written as they are, a
// break would split the line in two when read back and a null would cut off all that follows.
TEST_F(LineListFiles, LineBreakOrNulInsideALineIsWrittenAsABlank)
{
    const struct {
        QString line;
        QByteArray written;
    } cases[] = {
        {"Ann\nBob", "Ann Bob\r\n"},
        {"Ann\rBob", "Ann Bob\r\n"},
        {"Ann\r\nBob", "Ann  Bob\r\n"},
        {QString::fromLatin1("Ann\0Bob", 7), "Ann Bob\r\n"},
        {"\n", " \r\n"},
        {"Ann\tBob", "Ann\tBob\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written.toHex(' ').toStdString());
        LineList list;
        list.append(c.line);
        list.append("405");
        list.saveToFile(path("out.txt"));
        EXPECT_EQ(read(path("out.txt")), c.written + "405\r\n");
        LineList back;
        back.loadFromFile(path("out.txt"));
        EXPECT_EQ(back.count(), 2);
    }
}

TEST_F(LineListFiles, SavedLinesReadBackTheSame)
{
    LineList list;
    for (const char* line : {"", "  пробелы  ", "Неизвестный", "", "405"})
        list.append(QString::fromUtf8(line));
    list.saveToFile(path("round.txt"));
    LineList back;
    back.loadFromFile(path("round.txt"));
    EXPECT_EQ(back.lines(), list.lines());
}

TEST_F(LineListFiles, IndexOutsideTheListIsTheListIndexError)
{
    LineList list;
    list.append("0");
    list.append("1");
    EXPECT_EQ(list.line(1), "1");
    EXPECT_EQ(test::messageOf([&] { list.line(2); }), "List index out of bounds (2)");
    EXPECT_EQ(test::messageOf([&] { list.line(-1); }), "List index out of bounds (-1)");
    // Setting the line just past the end is an error too and does not append one.
    EXPECT_EQ(test::messageOf([&] { list.setLine(2, "x"); }), "List index out of bounds (2)");
    list.setLine(0, "zero");
    EXPECT_EQ(list.lines(), QStringList({"zero", "1"}));
    const LineList empty;
    EXPECT_EQ(test::messageOf([&] { empty.line(0); }), "List index out of bounds (0)");
}

TEST_F(LineListFiles, MissingFileCannotBeOpenedAndTheListStays)
{
    LineList list;
    list.append("kept");
    const QString missing = path("options.dat");
    EXPECT_EQ(test::messageOf([&] { list.loadFromFile(missing); }), "Cannot open file " + missing.toStdString());
    EXPECT_EQ(list.lines(), QStringList({"kept"}));
}

TEST_F(LineListFiles, OnlyARegularFileOfAtMostSixteenMegabytesIsRead)
{
    const QString pipe = path("pipe");
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    const QString socket = path("socket");
    // Binding creates the socket's entry in the folder; the handle itself is only needed for that
    // and is closed at the end.
    const int socketHandle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket.toLocal8Bit().constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(socketHandle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_TRUE(QFile::link(pipe, path("link-to-pipe")));
    ASSERT_TRUE(QDir(path("")).mkdir("folder"));
    const QString regular = write("kept\r\n");
    ASSERT_TRUE(QFile::link(regular, path("link-to-file")));
    // Six bytes of text, then zeros up to the size wanted. As reading stops at the first null,
    // even the largest file loads as the single line "line".
    const auto sized = [this](const QString& name, qint64 size) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("line\r\n") && file.resize(size));
        return file.fileName();
    };
    const QString largest = sized("largest", LineList::MaxFileBytes);
    const QString tooLarge = sized("too-large", LineList::MaxFileBytes + 1);

    for (const QString& refused : {pipe, path("link-to-pipe"), socket, path("folder")}) {
        LineList list;
        EXPECT_EQ(test::messageOf([&] { list.loadFromFile(refused); }), "Cannot open file " + refused.toStdString());
    }
    LineList list;
    EXPECT_EQ(test::messageOf([&] { list.loadFromFile(tooLarge); }),
        "Файл " + tooLarge.toStdString() + " слишком велик: больше 16 МБ");
    list.loadFromFile(largest);
    EXPECT_EQ(list.lines(), QStringList({"line"}));
    list.loadFromFile(path("link-to-file"));
    EXPECT_EQ(list.lines(), QStringList({"kept"}));
    // The system's made-up files show no size, and some never answer a read (/proc/kmsg):
    // such a file is read no further than the size it shows.
    list.loadFromFile("/proc/self/status");
    // The list still held "kept" from the load before, so an empty list shows that the load went
    // through and replaced it.
    EXPECT_EQ(list.lines(), QStringList());
    ::close(socketHandle);
}

TEST_F(LineListFiles, SaveReplacesTheFileALinkNamesAndKeepsItsPermissions)
{
    const QString target = write("old\r\n");
    // Narrower than what a new file usually gets, so a replacement with default permissions would
    // be noticed.
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Read back instead of reusing the flags just set, because Qt also reports the rights of the
    // current user.
    const QFileDevice::Permissions permissions = QFile::permissions(target);
    ASSERT_TRUE(QFile::link(target, path("link")));
    LineList list;
    list.append("new");
    list.saveToFile(path("link"));

    EXPECT_TRUE(QFileInfo(path("link")).isSymLink());
    EXPECT_EQ(read(target), "new\r\n");
    EXPECT_EQ(QFile::permissions(target), permissions);
    // The listing would also show a temporary file left behind by the save.
    EXPECT_EQ(QDir(path("")).entryList(QDir::Files), QStringList({"lines.txt", "link"}));
}

TEST_F(LineListFiles, SaveIntoAMissingFolderCannotCreateTheFile)
{
    LineList list;
    list.append("x");
    const QString target = path("no-such-folder/options.dat");
    EXPECT_EQ(test::messageOf([&] { list.saveToFile(target); }), "Cannot create file " + target.toStdString());
}

// A write that fails half-way, as on a full disk, must leave the old file whole. A
// file size limit makes the write fail even for root, who ignores read-only folders.
TEST_F(LineListFiles, FailedSaveLeavesTheOldFileWhole)
{
    const QString target = write("old\r\n");
    LineList list;
    // 288 lines of 40 characters and CR LF come to 12096 bytes, far over the limit of 1000 set
    // below.
    for (int i = 0; i < 288; ++i)
        list.append(QString(40, QLatin1Char('x')));

    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error that the save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered. The hard one stays, so the old value can be restored without
    // special rights.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string message = test::messageOf([&] { list.saveToFile(target); });
    // Limit and handler are put back before any check, since they hold for the whole process and
    // would also hit a test report written to a file.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(message, "Cannot create file " + target.toStdString());
    EXPECT_EQ(read(target), "old\r\n");
    EXPECT_EQ(QDir(path("")).entryList(QDir::Files), QStringList({"lines.txt"}));
}

} // namespace
} // namespace zelvo::storage
