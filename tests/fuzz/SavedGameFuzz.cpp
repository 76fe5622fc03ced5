// Feeds any bytes to the saved-game reader. A file it takes must hold a game the board
// and the clock can show; any other file must be refused with the game's own error.
#include "engine/Clock.h"
#include "engine/Integers.h"
#include "storage/LineList.h"
#include "storage/SavedGame.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using zelvo::engine::addSeconds;
using zelvo::engine::ClockValue;
using zelvo::engine::ColourCount;
using zelvo::engine::parseInteger;
using zelvo::engine::tickDown;
using zelvo::storage::LineList;
using zelvo::storage::SavedGame;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    LineList lines;
    lines.loadFromBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    SavedGame game;
    try {
        game = SavedGame::read(lines, QStringLiteral("fuzz.zlv"));
    } catch (const zelvo::AppError&) {
        return 0;
    }
    for (const int colour : game.board) {
        if (colour < 0 || colour >= ColourCount)
            std::abort();
    }
    const auto number = [](const QString& text) { return parseInteger(text.toStdString()); };
    const ClockValue clock{number(game.hours), number(game.minutes), number(game.seconds)};
    if (number(game.score) < 0 || clock.hours < 0 || clock.minutes > 59 || clock.seconds > 59)
        std::abort();
    // The clock of a loaded game must tick and take bonuses without leaving its range.
    const ClockValue later = addSeconds(tickDown(clock), 128);
    if (later.minutes > 59 || later.seconds > 59)
        std::abort();
    game.write(lines);
    return 0;
}
