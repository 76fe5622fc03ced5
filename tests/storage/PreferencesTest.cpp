/*
 * Checks that window size, motion and language survive being written to a folder and read back.
 * Reading does not report failure: a missing, damaged or unreadable file gives the defaults, while
 * write() returns whether it succeeded. The last tests cover the names behind the stored values,
 * which must match exactly to be taken.
 */
#include "storage/Preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelvo::storage {
namespace {

// Returns nothing because ASSERT_TRUE needs a void function. A failed assertion leaves only this
// helper, and the calling test goes on.
void putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(Preferences, WhatIsWrittenIsReadBackInEveryCombination)
{
    // An empty language stands for the desktop's own and must come back empty, not as one of the
    // two editions.
    const std::optional<Edition> languages[] = {std::nullopt, Edition::Russian, Edition::English};
    for (const WindowScale scale : {WindowScale::One, WindowScale::OneAndAHalf, WindowScale::Two}) {
        for (const bool motion : {false, true}) {
            for (const std::optional<Edition>& language : languages) {
                // A new folder for each of the 18 combinations keeps an earlier file from passing
                // for the one just written.
                const QTemporaryDir folder;
                const Preferences written{scale, motion, language};
                SCOPED_TRACE(nameOf(scale).toStdString() + (motion ? " motion " : " still ")
                    + (language ? nameOf(*language).toStdString() : "desktop's language"));
                ASSERT_TRUE(written.write(folder.path()));
                EXPECT_EQ(Preferences::read(folder.path()), written);
            }
        }
    }
}

TEST(Preferences, NoFileReadsAsTheDefaultsTheGameWasDesignedWith)
{
    const QTemporaryDir folder;
    // The defaults are spelled out here, while the tests below compare with Preferences{}. A
    // changed default shows up in this check.
    EXPECT_EQ(Preferences::read(folder.path()), (Preferences{WindowScale::One, false, std::nullopt}));
}

TEST(Preferences, ADamagedFileReadsAsTheDefaults)
{
    // The unclosed section holds scale=2, which is a valid name, yet nothing may be taken from
    // that file. The PNG bytes contain NULs and need an explicit length to be written in full.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"values out of range", "scale=3\nmotion=yes\nlanguage=fr\n"},
        {"a language written otherwise", "language=EN\n"},
        {"values of the wrong kind", "scale=@Variant(\\0\\0\\0\\x7f)\nmotion=\n"},
        {"no INI at all", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
        {"a section never closed", "[General\nscale=2\nmotion=on\n"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir folder;
        putFile(QDir(folder.path()).filePath(Preferences::FileName), c.bytes);
        EXPECT_EQ(Preferences::read(folder.path()), Preferences{});
    }
}

TEST(Preferences, AFileThatCannotBeReadOrWrittenLosesNothingElse)
{
    const QTemporaryDir folder;
    const QDir dir(folder.path());
    // A folder where the file should be: neither readable nor writable as a file.
    ASSERT_TRUE(dir.mkdir(Preferences::FileName));
    // A neighbouring file shows whether the failed write touches anything besides its own target.
    putFile(dir.filePath(QStringLiteral("options.dat")), "kept\r\n");
    EXPECT_EQ(Preferences::read(folder.path()), Preferences{});
    EXPECT_FALSE((Preferences{WindowScale::Two, true, {}}.write(folder.path())));
    // Hidden entries are listed as well, so a temporary file left by the failed write would be
    // noticed under any name.
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        (QStringList{QStringLiteral("options.dat"), Preferences::FileName}));
    QFile options(dir.filePath(QStringLiteral("options.dat")));
    ASSERT_TRUE(options.open(QIODevice::ReadOnly));
    EXPECT_EQ(options.readAll(), "kept\r\n");
}

TEST(Preferences, AWriteOverADamagedFileMakesItWholeAgain)
{
    const QTemporaryDir folder;
    // The write has to replace the broken text; a new value added below the unclosed section might
    // not be read back.
    putFile(QDir(folder.path()).filePath(Preferences::FileName), "[General\nscale=\x01\x02\nmotion\n");
    const Preferences written{WindowScale::OneAndAHalf, true, {}};
    ASSERT_TRUE(written.write(folder.path()));
    EXPECT_EQ(Preferences::read(folder.path()), written);
}

TEST(WindowScale, NamesFactorsAndTheRoundOfSizes)
{
    // The sizes form a ring: 1, 1.5, 2 and back to 1. All three factors are exact in binary, so
    // comparing doubles for equality works.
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
        EXPECT_EQ(factorOf(c.scale), c.factor);
        EXPECT_EQ(nextScale(c.scale), c.next);
    }
    // Names are matched as text, not as numbers: "1.0" equals 1 in value but is refused, as are a
    // decimal comma and a leading blank.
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
    // Case and blanks count here as well, which is why language=EN in a preferences file falls
    // back to the default.
    for (const char* unknown : {"", "EN", "en_GB", "english", "ru "})
        EXPECT_EQ(editionNamed(QString::fromLatin1(unknown)), std::nullopt) << unknown;
}

} // namespace
} // namespace zelvo::storage
