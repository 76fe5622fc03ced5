/*
 * Checks how the player's preferences survive a trip to disk: a value is written into a fresh
 * temporary folder, read back and compared as a whole. Further tests put something else where the
 * settings file belongs, such as damaged bytes, a folder, a pipe, a device or a link, and require
 * that a read falls back to the defaults and that a write either succeeds wholly or reports false
 * and changes nothing. The last tests hold the names behind the file's values to an exact
 * spelling. Each round has its own folder, so no case sees the file of another.
 */
#include "storage/Preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zelvo::storage {
namespace {

// Replaces whatever the file held, since WriteOnly truncates it, and writes the bytes with no
// line-end translation. A failed ASSERT_TRUE leaves only this helper: the calling test is marked
// failed but runs on.
void putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(Preferences, WhatIsWrittenIsReadBackInEveryCombination)
{
    // An empty optional is a state of its own here and must come back empty, not as some default
    // edition. With the scales, the motion flag and the lowerings this makes 3 * 2 * 3 * 3 = 54
    // round trips.
    const std::optional<Edition> languages[] = {std::nullopt, Edition::Russian, Edition::English};
    const std::optional<WindowScale> lowerings[] = {std::nullopt, WindowScale::One, WindowScale::OneAndAHalf};
    for (const WindowScale scale : {WindowScale::One, WindowScale::OneAndAHalf, WindowScale::Two}) {
        for (const bool motion : {false, true}) {
            for (const std::optional<Edition>& language : languages) {
                for (const std::optional<WindowScale>& lowered : lowerings) {
                    const QTemporaryDir folder;
                    // The pace is not given, so it keeps its default in all rounds; the next test
                    // varies it.
                    const Preferences written{scale, motion, language, lowered};
                    SCOPED_TRACE(nameOf(scale).toStdString() + (motion ? " motion " : " still ")
                        + (language ? nameOf(*language).toStdString() : "desktop's language")
                        + (lowered ? " lowered to " + nameOf(*lowered).toStdString() : ""));
                    // A failed write ends the whole test, as reading back would then say nothing;
                    // a mere difference below lets the other combinations run.
                    ASSERT_TRUE(written.write(folder.path()));
                    EXPECT_EQ(Preferences::read(folder.path()), written);
                }
            }
        }
    }
}

TEST(Preferences, EveryPaceIsWrittenReadBackAndGoneRoundByTheKey)
{
    using engine::Pace;
    // The third column closes the round: from Timed, three steps lead through Untimed and
    // TimedFromFirstMove back to Timed.
    const struct {
        Pace pace;
        const char* name;
        Pace next;
    } cases[] = {
        {Pace::Timed, "timed", Pace::Untimed},
        {Pace::Untimed, "untimed", Pace::TimedFromFirstMove},
        {Pace::TimedFromFirstMove, "first-move", Pace::Timed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nameOf(c.pace), QString::fromLatin1(c.name));
        EXPECT_EQ(paceNamed(QString::fromLatin1(c.name)), c.pace);
        EXPECT_EQ(nextPace(c.pace), c.next);
        const QTemporaryDir folder;
        Preferences written;
        written.pace = c.pace;
        ASSERT_TRUE(written.write(folder.path()));
        EXPECT_EQ(Preferences::read(folder.path()), written);
    }
    // Names are matched by case: "untimed" is a pace, "Untimed" is none.
    EXPECT_EQ(paceNamed(u"Untimed"), std::nullopt);
    EXPECT_EQ(Preferences{}.pace, Pace::Timed) << "the clock as the game has it, by default";
}

TEST(Preferences, NoFileReadsAsTheDefaultsTheGameWasDesignedWith)
{
    const QTemporaryDir folder;
    // The defaults are spelled out, because a comparison with Preferences{} alone would still pass
    // after somebody changed them.
    EXPECT_EQ(Preferences::read(folder.path()), (Preferences{WindowScale::One, false, std::nullopt}));
}

TEST(Preferences, ADamagedFileReadsAsTheDefaults)
{
    // The PNG bytes need their length of 18 given: they hold zeros, and a plain C string would end
    // at the first, after 8 bytes. In the unclosed section scale=2 would be a good value by
    // itself, yet it must not be taken.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"values out of range", "scale=3\nmotion=yes\nlanguage=fr\nlowered=0.5\n"},
        {"a language written otherwise", "language=EN\n"},
        {"a pace that is none", "pace=slow\n"},
        {"values of the wrong kind", "scale=@Variant(\\0\\0\\0\\x7f)\nmotion=\n"},
        {"no INI at all", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
        {"a section never closed", "[General\nscale=2\nmotion=on\n"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir folder;
        putFile(QDir(folder.path()).filePath(Preferences::FileName), c.bytes);
        // The whole value is compared, so a bad entry may not disturb the fields beside it either.
        EXPECT_EQ(Preferences::read(folder.path()), Preferences{});
    }
}

// The neighbouring options.dat stands for the player's other files: a failed read and a failed
// write must leave its name and bytes alone.
TEST(Preferences, AFileThatCannotBeReadOrWrittenLosesNothingElse)
{
    const QTemporaryDir folder;
    const QDir dir(folder.path());
    // A folder where the file should be: neither readable nor writable as a file.
    ASSERT_TRUE(dir.mkdir(Preferences::FileName));
    putFile(dir.filePath(QStringLiteral("options.dat")), "kept\r\n");
    EXPECT_EQ(Preferences::read(folder.path()), Preferences{});
    // The outer parentheses keep the macro from taking the commas inside the braces as separators
    // of its arguments.
    EXPECT_FALSE((Preferences{WindowScale::Two, true, {}}.write(folder.path())));
    // The exact list also shows that the failed write left no half-made file behind; Hidden is
    // there so that one with a leading dot would be seen.
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        (QStringList{QStringLiteral("options.dat"), Preferences::FileName}));
    QFile options(dir.filePath(QStringLiteral("options.dat")));
    ASSERT_TRUE(options.open(QIODevice::ReadOnly));
    EXPECT_EQ(options.readAll(), "kept\r\n");
}

// What stands at a path, without following a link, and what the link names.
struct Entry {
    // Zero means that nothing stands at the path, or that it could not be examined.
    mode_t type = 0;
    // Tells one device node from another of the same type, so a null device exchanged for a
    // different device would be noticed.
    dev_t device = 0;
    QString linkTarget;
    friend bool operator==(const Entry&, const Entry&) = default;
    // GoogleTest finds this friend through its argument and uses it in failure messages. The type
    // is printed in octal, the usual notation for file modes, and the stream is then set back to
    // decimal.
    friend void PrintTo(const Entry& entry, std::ostream* out)
    {
        *out << "type " << std::oct << entry.type << std::dec << ", device " << entry.device << ", link to \""
             << entry.linkTarget.toStdString() << '"';
    }
};

// Uses lstat, as stat would follow a link and describe its target. The mask keeps the file type
// and drops the permission bits, so those take no part in a comparison.
Entry entryAt(const QString& path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {status.st_mode & S_IFMT, status.st_rdev, QFileInfo(path).symLinkTarget()};
}

// Such entries must be recognised before they are opened in the ordinary way: opening a pipe to
// read can wait forever for a writer, and the zero device never comes to an end.
TEST(Preferences, WhatIsNoRegularFileIsNeitherReadNorReplaced)
{
    const auto pipe = [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; };
    // As root, a write through a link would replace the very device it names: the test
    // makes its own copy of the system's. Without the right to make one, it links the
    // system's own, which such a player cannot have replaced either.
    const auto device = [](unsigned minor, const QString& system) {
        // Captures by copy, since the returned function is kept in the table and called after
        // device() has returned.
        return [=](const QString& path) {
            // The result is false for root when mknod fails, so the test stops there rather than
            // risk the system's device. For another user the entry becomes a link itself, and
            // settings.ini a link to a link.
            return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0
                || (::geteuid() != 0 && QFile::link(system, path));
        };
    };
    const struct {
        const char* what;
        const char* named; // what settings.ini links to, made in the folder, if anything
        std::function<bool(const QString& path)> make;
    } cases[] = {
        {"a pipe", nullptr, pipe},
        {"a link to a pipe", "pipe", pipe},
        {"a link to a null device", "null", device(3, QStringLiteral("/dev/null"))},
        {"a link to a zero device", "zero", device(5, QStringLiteral("/dev/zero"))},
        {"a link to a folder", "folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"a link to itself", nullptr,
            [](const QString& path) { return QFile::link(QFileInfo(path).fileName(), path); }},
    };
    // Differs from the defaults in all three fields, so a write that got through could not pass
    // for the defaults.
    const Preferences chosen{WindowScale::Two, true, Edition::English};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir folder;
        const QDir dir(folder.path());
        const QString path = dir.filePath(Preferences::FileName);
        // Without a name of its own the special entry is made directly at the settings path, and
        // both comparisons below look at the same entry.
        const QString named = c.named ? dir.filePath(QString::fromLatin1(c.named)) : path;
        ASSERT_TRUE(c.make(named));
        if (c.named) {
            ASSERT_TRUE(QFile::link(named, path));
        }
        // Taken before the read as well as the write, as neither may change what stands there.
        const Entry before = entryAt(path), namedBefore = entryAt(named);

        EXPECT_EQ(Preferences::read(folder.path()), Preferences{});
        EXPECT_FALSE(chosen.write(folder.path()));
        EXPECT_EQ(entryAt(path), before) << "left as it is";
        EXPECT_EQ(entryAt(named), namedBefore) << "what it links to left as it is";
        // QDir::System is needed for the count: without it pipes, device nodes and links that lead
        // nowhere are left out of the listing. Two entries are the link and its target, one is the
        // special entry alone.
        EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden).size(),
            c.named ? 2 : 1)
            << "nothing written beside it";
    }
}

TEST(Preferences, ALinkIsWrittenThroughToTheRegularFileItNames)
{
    // The scale is neither the default nor the 2 already in the file, so reading it back proves
    // that the new content arrived.
    const Preferences chosen{WindowScale::OneAndAHalf, true, Edition::Russian};
    for (const bool there : {true, false}) {
        SCOPED_TRACE(there ? "a file that is there" : "a file not made yet");
        const QTemporaryDir folder;
        const QDir dir(folder.path());
        const QString named = dir.filePath(QStringLiteral("kept.ini"));
        if (there) {
            putFile(named, "scale=2\n");
        }
        // In the second round the target does not exist, so the link dangles until the write
        // creates the file.
        ASSERT_TRUE(QFile::link(named, dir.filePath(Preferences::FileName)));
        ASSERT_TRUE(chosen.write(folder.path()));
        // A write that put a new file at the link's own path would leave no link there, and the
        // target would be empty.
        EXPECT_EQ(QFileInfo(dir.filePath(Preferences::FileName)).symLinkTarget(), named) << "the link stays";
        EXPECT_TRUE(QFileInfo(named).isFile());
        EXPECT_EQ(Preferences::read(folder.path()), chosen);
    }
}

TEST(Preferences, AWriteOverADamagedFileMakesItWholeAgain)
{
    const QTemporaryDir folder;
    // Damaged in three ways: an open section header, control bytes as a value and a key without a
    // value. None of it may leak into the newly written file.
    putFile(QDir(folder.path()).filePath(Preferences::FileName), "[General\nscale=\x01\x02\nmotion\n");
    const Preferences written{WindowScale::OneAndAHalf, true, {}};
    ASSERT_TRUE(written.write(folder.path()));
    EXPECT_EQ(Preferences::read(folder.path()), written);
}

TEST(WindowScale, NamesFactorsAndTheRoundOfSizes)
{
    const struct {
        WindowScale scale;
        const char* name;
        double factor;
        WindowScale next;
    } cases[] = {{WindowScale::One, "1", 1.0, WindowScale::OneAndAHalf},
        {WindowScale::OneAndAHalf, "1.5", 1.5, WindowScale::Two}, {WindowScale::Two, "2", 2.0, WindowScale::One}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nameOf(c.scale), QString::fromLatin1(c.name));
        EXPECT_EQ(scaleNamed(QString::fromLatin1(c.name)), c.scale);
        // Exact comparison of doubles holds here, since 1.0, 1.5 and 2.0 have exact binary forms.
        EXPECT_EQ(factorOf(c.scale), c.factor);
        EXPECT_EQ(nextScale(c.scale), c.next);
    }
    // A scale is matched as text, not as a number: "1.0" equals 1 in value but is no name, and
    // neither a decimal comma nor a leading space is forgiven.
    for (const char* unknown : {"", "1.0", "3", "1,5", "two", " 2"})
        EXPECT_EQ(scaleNamed(QString::fromLatin1(unknown)), std::nullopt) << unknown;
}

TEST(Edition, NamesReadBackAndNoOtherIsTaken)
{
    const struct {
        Edition edition;
        const char* name;
    } cases[] = {{Edition::Russian, "ru"}, {Edition::English, "en"}};
    for (const auto& c : cases) {
        EXPECT_EQ(nameOf(c.edition), QString::fromLatin1(c.name));
        EXPECT_EQ(editionNamed(QString::fromLatin1(c.name)), c.edition);
    }
    // Near misses in case, length and trailing space: only the exact two-letter names count, so a
    // locale name such as "en_GB" has to be cut down by the caller.
    for (const char* unknown : {"", "EN", "en_GB", "english", "ru "})
        EXPECT_EQ(editionNamed(QString::fromLatin1(unknown)), std::nullopt) << unknown;
}

} // namespace
} // namespace zelvo::storage
