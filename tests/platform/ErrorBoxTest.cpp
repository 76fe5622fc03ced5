/*
 * Checks how an error becomes a message box: the wording of its text, the caption taken from the
 * program's file name, and the guard that runs a handler and turns an exception into a box. The
 * recorder collects the boxes, so the tests can read them.
 */
#include "MessageSinkRecorder.h"

#include "error/AppError.h"
#include "platform/ErrorBox.h"
#include "storage/LineList.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zelvo::platform {
namespace {

TEST(ErrorBox, FullStopIsAppendedOnlyAfterACharacterAboveIt)
{
    // The last character decides, by its code compared with that of the full stop, 0x2E. A slash
    // is 0x2F and gets one, while a comma (0x2C), a hyphen (0x2D), a closing bracket (0x29) and a
    // space (0x20) do not; Cyrillic letters lie far above.
    const struct {
        const char* message;
        const char* text;
    } cases[] = {
        {"abc", "abc."},
        {"abc.", "abc."},
        {"abc!", "abc!"},
        {"", ""},
        {"x,", "x,"},
        {"x-", "x-"},
        {"x/", "x/."},
        {"Cannot open file a.dat ", "Cannot open file a.dat "},
        {"Ошибка", "Ошибка."},
        {"List index out of bounds (5)", "List index out of bounds (5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(errorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.text));
    }
}

TEST(ErrorBox, TitleIsTheProgramNameUpToItsFirstFullStop)
{
    // The folders go first, so the dot in /a.b/ does not count. The first letter keeps its case
    // and the rest become small: ZELVO gives Zelvo, but zelvo stays as it is.
    const struct {
        const char* programFile;
        const char* title;
    } cases[] = {
        {"/usr/games/zelvo", "zelvo"},
        {"C:/GAMES/ZELVO.EXE", "Zelvo"},
        {"Zelvo", "Zelvo"},
        {"/opt/Zelvo.Game.bin", "Zelvo"},
        {"/a.b/ZELVO", "Zelvo"},
        {"/home/ЧЕРЕПАХА.exe", "Черепаха"},
        {"/x/.hidden", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.programFile);
        EXPECT_EQ(applicationTitle(QString::fromUtf8(c.programFile)), QString::fromUtf8(c.title));
    }
}

TEST(ErrorBox, GuardShowsTheErrorAndSkipsTheRestOfTheHandler)
{
    test::MessageSinkRecorder recorder;
    bool restRan = false;
    guarded([&] {
        throw storage::listIndexError(279);
        restRan = true;
    });
    EXPECT_FALSE(restRan);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(recorder.boxes[0].caption, applicationTitle());
    EXPECT_EQ(recorder.boxes[0].text, "List index out of bounds (279)");
}

TEST(ErrorBox, GuardCatchesAnyStandardErrorAndStaysQuietWithoutOne)
{
    test::MessageSinkRecorder recorder;
    guarded([] {});
    EXPECT_TRUE(recorder.boxes.empty());
    // Not an AppError, yet it is shown the same way, with its bytes read as UTF-8.
    guarded([] { throw std::out_of_range("Ошибка"); });
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, QString::fromUtf8("Ошибка."));
}

} // namespace
} // namespace zelvo::platform
