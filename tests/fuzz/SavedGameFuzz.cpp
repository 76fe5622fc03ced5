// Feeds any bytes to the saved-game reader. A file it takes must hold a game the board
// and the clock can show; any other file must be refused with the game's own error.
#include "engine/Clock.h"
#include "engine/Integers.h"
#include "storage/LineList.h"
#include "storage/SavedGame.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    storage::LineList lines;
    lines.loadFromBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    savedgame::SavedGame game;
    try {
        game = savedgame::read(lines, QStringLiteral("fuzz.zlv"));
    } catch (const zelvo::AppError&) {
        return 0;
    }
    for (const int colour : game.board) {
        if (colour < 0 || colour >= zelvo::ColourCount)
            std::abort();
    }
    const auto number = [](const QString& text) { return zelvo::parseInteger(text.toStdString()); };
    const zelvo::ClockValue clock{number(game.hours), number(game.minutes), number(game.seconds)};
    if (number(game.score) < 0 || clock.hours < 0 || clock.minutes > 59 || clock.seconds > 59)
        std::abort();
    // The clock of a loaded game must tick and take bonuses without leaving its range.
    const zelvo::ClockValue later = zelvo::addSeconds(zelvo::tickDown(clock), 128);
    if (later.minutes > 59 || later.seconds > 59)
        std::abort();
    savedgame::write(lines, game);
    return 0;
}
