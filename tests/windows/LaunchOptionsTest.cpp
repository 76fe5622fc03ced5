/*
 * Feeds tables of command lines to parseLaunchOptions and compares what comes back. The first test
 * applies the parsed options to a copy of known preferences, the second reads the message for a
 * refused value, and the third looks at the check flag together with the scale and the error. Each
 * case puts a program name in front of its arguments, so the parser gets a list shaped like a real
 * one.
 */
#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

namespace zelvo::app {
namespace {

using engine::Pace;
using storage::Edition;
using storage::Preferences;
using storage::WindowScale;

TEST(LaunchOptions, OurOptionsChangeThePreferencesAndAnythingElseIsLeftAlone)
{
    // The scale is one that no case asks for, so a scale option that had no effect would show at
    // once.
    const Preferences kept{WindowScale::OneAndAHalf, true, {}};
    const struct {
        QStringList arguments;
        Preferences expected;
        // Tells whether an option was given, not whether a preference changed. With --pace untimed
        // --pace=timed the preferences end up equal to kept, yet this is true.
        bool givesAny;
    } cases[] = {
        {{}, kept, false},
        {{"--scale", "2"}, {WindowScale::Two, true, {}}, true},
        {{"--scale=1"}, {WindowScale::One, true, {}}, true},
        {{"--motion", "off"}, {WindowScale::OneAndAHalf, false, {}}, true},
        {{"--motion=on", "--scale", "1"}, {WindowScale::One, true, {}}, true},
        {{"--language", "en"}, {WindowScale::OneAndAHalf, true, Edition::English}, true},
        {{"--language=ru", "--motion", "off"}, {WindowScale::OneAndAHalf, false, Edition::Russian}, true},
        // The last of one option counts, as the launcher passes it on.
        {{"--scale", "1", "--scale", "2"}, {WindowScale::Two, true, {}}, true},
        {{"--pace", "untimed"}, {WindowScale::OneAndAHalf, true, {}, std::nullopt, Pace::Untimed}, true},
        {{"--pace=first-move", "--motion", "off"},
            {WindowScale::OneAndAHalf, false, {}, std::nullopt, Pace::TimedFromFirstMove}, true},
        {{"--pace", "untimed", "--pace=timed"}, kept, true},
        // Qt's own options and stray arguments were always ignored by the game.
        {{"-platform", "xcb", "--fullscreen", "saved.zlv"}, kept, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const LaunchOptions options = parseLaunchOptions(QStringList{"Zelvo"} + c.arguments);
        EXPECT_TRUE(options.error.isEmpty()) << options.error.toStdString();
        EXPECT_EQ(options.givesAny(), c.givesAny);
        // A new copy for each case, so that no case inherits what an earlier one changed.
        Preferences preferences = kept;
        options.applyTo(preferences);
        EXPECT_EQ(preferences, c.expected);
    }
}

TEST(LaunchOptions, AValueTheOptionDoesNotTakeIsRefusedByName)
{
    const struct {
        QStringList arguments;
        // The whole message, with the refused value in quotes as it was typed. An option that ends
        // the line has no value, which gives ''.
        const char* error;
    } cases[] = {
        {{"--scale", "3"}, "--scale takes 1, 1.5 or 2, not '3'"},
        {{"--scale=1,5"}, "--scale takes 1, 1.5 or 2, not '1,5'"},
        {{"--scale"}, "--scale takes 1, 1.5 or 2, not ''"},
        {{"--motion", "yes"}, "--motion takes on or off, not 'yes'"},
        {{"--motion=ON"}, "--motion takes on or off, not 'ON'"},
        {{"--language", "de"}, "--language takes en or ru, not 'de'"},
        {{"--language=en_GB"}, "--language takes en or ru, not 'en_GB'"},
        {{"--pace", "slow"}, "--pace takes timed, untimed or first-move, not 'slow'"},
        {{"--pace=Untimed"}, "--pace takes timed, untimed or first-move, not 'Untimed'"},
        {{"--pace"}, "--pace takes timed, untimed or first-move, not ''"},
        // A value that looks like an option is still the value.
        {{"--scale", "--motion", "on"}, "--scale takes 1, 1.5 or 2, not '--motion'"},
        // The first value refused from the left is the one named, whichever option it is
        // and whatever follows it.
        {{"--scale", "3", "--scale", "2"}, "--scale takes 1, 1.5 or 2, not '3'"},
        {{"--motion", "on", "--language", "de", "--scale", "3"}, "--language takes en or ru, not 'de'"},
        {{"--scale=2", "--motion", "yes", "--motion=no"}, "--motion takes on or off, not 'yes'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(parseLaunchOptions(QStringList{"Zelvo"} + c.arguments).error, QString::fromLatin1(c.error));
    }
}

// The launcher asks whether the options can be taken before it makes the data folder.
TEST(LaunchOptions, CheckOptionsJudgesTheOptionsAsAStartWould)
{
    const struct {
        QStringList arguments;
        // The flag may stand before or after the other options: the first case has it in front,
        // the second at the end.
        bool checkOnly;
        // Empty where no scale was accepted. For --scale 3 the value is refused, not moved to the
        // nearest scale there is.
        std::optional<WindowScale> scale;
        const char* error;
    } cases[] = {
        {{"--check-options", "--scale", "2"}, true, WindowScale::Two, ""},
        {{"--scale", "3", "--check-options"}, true, {}, "--scale takes 1, 1.5 or 2, not '3'"},
        {{"--scale", "2"}, false, WindowScale::Two, ""},
    };
    for (const auto& c : cases) {
        // Names the arguments of the failing case, since all cases share one test.
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const LaunchOptions options = parseLaunchOptions(QStringList{"Zelvo"} + c.arguments);
        EXPECT_EQ(options.checkOnly, c.checkOnly);
        EXPECT_EQ(options.error, QString::fromLatin1(c.error));
        EXPECT_EQ(options.scale, c.scale);
    }
}

} // namespace
} // namespace zelvo::app
