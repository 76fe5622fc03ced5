/*
 * Follows the table of untimed results through its life on disk: read from a folder, given a
 * result by insert, written back and read again by a second object. The outcome of a read decides
 * what a later write may do: a missing file is made only once there is a result, a damaged one is
 * replaced only after a copy of it was kept, and what is no regular file stays untouched. Failures
 * that reach the player are checked by the text of the raised error.
 */
#include "storage/UntimedRecords.h"
#include "ErrorMessage.h"
#include "storage/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zelvo::storage {
namespace {

// GoogleTest builds a new fixture for each test, so each starts with an empty folder and a table
// that has read nothing.
class UntimedRecordsFile : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Must be declared after folder, from whose path it is initialised.
    QDir dir{folder.path()};
    UntimedRecords table;

    QString path(const QString& name = UntimedRecords::FileName) const { return dir.filePath(name); }
    void put(const QByteArray& bytes, const QString& name = UntimedRecords::FileName) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray bytesOf(const QString& name = UntimedRecords::FileName) const
    {
        QFile file(path(name));
        // The marker keeps a missing file apart from an empty one, which gives no bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    // All names come first, then all scores, each line ended by CR LF. Rows after the best count
    // down from 99, so the ninth row, index 8, scores 100 - 8 = 92.
    static QByteArray wholeFile(const QString& bestName, int bestScore)
    {
        QByteArray bytes = bestName.toUtf8() + "\r\n";
        for (int row = 1; row < RecordsTable::Places; ++row)
            bytes += "Name" + QByteArray::number(row) + "\r\n";
        bytes += QByteArray::number(bestScore) + "\r\n";
        for (int row = 1; row < RecordsTable::Places; ++row)
            bytes += QByteArray::number(100 - row) + "\r\n";
        return bytes;
    }
};

TEST_F(UntimedRecordsFile, NoFileIsTheFirstRunsTableAndIsMadeByTheFirstResultOnly)
{
    EXPECT_EQ(table.read(folder.path()), RecordsTable::Reading::NoFile);
    EXPECT_EQ(table.bestResult(), "Неизвестный  -  405");
    EXPECT_EQ(table.scoreText(8), "45");
    // Nothing was inserted since the read found no file, so this write must do nothing.
    table.write();
    EXPECT_FALSE(QFile::exists(path())) << "a player who plays no untimed game finds no file";

    // 500 beats the default best of 405, so placeFor has a place to give and may be dereferenced.
    // The former best moves down to second, as the last check shows.
    table.insert(*table.placeFor(500), "Аня", 500);
    table.write();
    UntimedRecords again;
    EXPECT_EQ(again.read(folder.path()), RecordsTable::Reading::Whole);
    EXPECT_EQ(again.lines(), table.lines());
    EXPECT_EQ(again.lines().size(), UntimedRecords::LineCount);
    EXPECT_EQ(again.nameText(1), "2. Неизвестный");
}

TEST_F(UntimedRecordsFile, ADamagedFileIsRepairedAndKeptAsItWasBesideIt)
{
    // The first 50 bytes hold "Anya" (6 with its line end), Name1 to Name6 (7 each) and 2 bytes
    // more, so no score is left: Anya stays and gets the default 405. A score that is present but
    // unreadable costs its row the name too, while the ninth row keeps its 92.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* best;
        const char* ninth;
    } cases[] = {
        {"cut off after the names", wholeFile("Anya", 300).left(50), "Anya  -  405", "45"},
        {"a score that is no number", wholeFile("Anya", 300).replace("300", "3o0"), "Неизвестный  -  405", "92"},
        {"empty", "", "Неизвестный  -  405", "45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is shared by all rounds, so from the second on a backup already exists and
        // has to be replaced by the new one.
        put(c.bytes);
        UntimedRecords read;
        EXPECT_EQ(read.read(folder.path()), RecordsTable::Reading::Completed);
        EXPECT_EQ(read.bestResult().toStdString(), c.best);
        EXPECT_EQ(read.scoreText(8).toStdString(), c.ninth);
        EXPECT_EQ(bytesOf(UntimedRecords::BackupName), c.bytes) << "nothing of it is lost";
        read.write();
        UntimedRecords again;
        EXPECT_EQ(again.read(folder.path()), RecordsTable::Reading::Whole) << "written whole at the end";
    }
}

TEST_F(UntimedRecordsFile, AFolderThatTakesNoWriteLosesNeitherTheFileNorTheResult)
{
    put(wholeFile("Anya", 300));
    ASSERT_EQ(table.read(folder.path()), RecordsTable::Reading::Whole);
    // A read-only folder, as root meets one too: the name every write goes under is taken.
    ASSERT_TRUE(dir.mkdir(QFileInfo(unfinishedPathOf(path())).fileName()));
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    table.insert(0, "Боря", 400);
    // The message is only stored here and checked after the permissions are back: an assertion
    // that ended the test earlier would leave a folder that cannot be cleaned up.
    const std::string message = test::messageOf([&] { table.write(); });
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(message, "Cannot create file " + path().toStdString());
    EXPECT_EQ(bytesOf(), wholeFile("Anya", 300)) << "the old file stands";
    // Frees the name for the table's own write, so that in the next part only the copy is blocked.
    ASSERT_TRUE(dir.rmdir(QFileInfo(unfinishedPathOf(path())).fileName()));
    EXPECT_EQ(table.bestResult(), "Боря  -  400") << "the run keeps the result";

    // A damaged file that cannot be copied is left as it is, rather than replaced.
    put("Anya\r\n");
    ASSERT_TRUE(dir.mkdir(QFileInfo(unfinishedPathOf(path(UntimedRecords::BackupName))).fileName()));
    UntimedRecords damaged;
    EXPECT_EQ(damaged.read(folder.path()), RecordsTable::Reading::CompletedUncopied);
    damaged.insert(0, "Вера", 500);
    // The file itself could be written now; it is the failed copy that holds the write back.
    damaged.write();
    EXPECT_EQ(bytesOf(), "Anya\r\n");
}

TEST_F(UntimedRecordsFile, WhatIsNoRegularFileRaisesAndIsNeverReplaced)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    EXPECT_EQ(test::messageOf([&] { table.read(folder.path()); }), "Cannot open file " + path().toStdString());
    table.insert(0, "Аня", 500);
    // Called without messageOf: after the failed read the write has to pass over the pipe quietly,
    // as an exception here would fail the test.
    table.write();
    EXPECT_TRUE(QFileInfo(path()).isFile() == false) << "the pipe stays";

    const QTemporaryDir other;
    ASSERT_TRUE(QDir(other.path()).mkdir(UntimedRecords::FileName));
    UntimedRecords beside;
    EXPECT_EQ(beside.read(other.path()), RecordsTable::Reading::NoFile) << "a folder of that name is no file";
}

} // namespace
} // namespace zelvo::storage
