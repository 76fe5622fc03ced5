#include "windows/GameSounds.h"

#include <gtest/gtest.h>

#include <string>

namespace zelvo::windows {
namespace {

TEST(GameSounds, EachEffectHasItsFilePlayerAndRuleForTheSwitch)
{
    using WhenOff = GameSounds::WhenOff;
    const struct {
        Effect effect;
        std::string file;
        int player;
        WhenOff whenOff;
    } cases[] = {
        {Effect::Selection, "z1.wav", 1, WhenOff::Silent},
        {Effect::Click, "z2.wav", 2, WhenOff::Silent},
        // Switching the sound on or off clicks either way, so the player hears the switch.
        {Effect::SwitchClick, "z2.wav", 2, WhenOff::PlaysAnyway},
        {Effect::Removal, "z3.wav", 3, WhenOff::Silent},
        // The end of a game is always heard.
        {Effect::GameOver, "z4.wav", 4, WhenOff::PlaysAnyway},
        // With the sound off the new-result sound is not even opened...
        {Effect::NewResult, "z5.wav", 4, WhenOff::Silent},
        // ...while the turtle's is, so that a missing file is reported either way.
        {Effect::Turtle, "Z6.wav", 4, WhenOff::OpensOnly},
    };
    for (const auto& c : cases) {
        const GameSounds::Rule& rule = GameSounds::rules()[static_cast<int>(c.effect)];
        EXPECT_EQ(rule.file, c.file);
        EXPECT_EQ(rule.player, c.player) << c.file;
        EXPECT_EQ(rule.whenOff, c.whenOff) << c.file;
    }
    // The three frequent sounds are the three resident players' files, looked for first.
    for (int player = 1; player <= 3; ++player)
        EXPECT_EQ(std::string(GameSounds::fileNames()[player - 1]), "z" + std::to_string(player) + ".wav");
}

} // namespace
} // namespace zelvo::windows
