/*
 * Converts a game to and from the numbered lines of a saved file. Writing puts the same block of
 * score, clock and board at two offsets; reading uses only the second block. Reading validates
 * each value through numberAt, which ends in refuse on the first bad one, so a caller gets either
 * a complete game or an AppError.
 */
#include "storage/SavedGame.h"

#include <QCoreApplication>

#include "engine/Integers.h"

namespace zelvo::storage {
namespace {

constexpr int CopyRead = 360;
constexpr int CopyUnread = 0;
constexpr int BoardOffset = 4;

// Being noreturn lets numberAt end in a call to it without returning a value.
[[noreturn]] void refuse(const QString& path, const QString& why)
{
    throw AppError(QCoreApplication::translate("Zelvo", "Файл %1 не является сохранённой игрой Zelvo: %2")
                       .arg(path, why)
                       .toStdString());
}

// The text of `line` read as a whole number from `lowest` to `highest`.
int numberAt(const LineList& lines, int line, int lowest, int highest, const QString& path)
{
    // The line exists because read checks the count before its first call; otherwise this would
    // raise the list-index error instead of a message naming the file.
    const QString text = lines.line(line);
    if (const std::optional<int> value = engine::toInteger(text.toStdString());
        value && *value >= lowest && *value <= highest)
        return *value;
    refuse(path,
        QCoreApplication::translate("Zelvo", "в строке %1 записано «%2», а должно быть число от %3 до %4")
            .arg(line + 1)
            .arg(QString::fromStdString(engine::shortQuote(text.toStdString())))
            .arg(lowest)
            .arg(highest));
}

// Score and clock go out as the text they hold, without a range check, so the fields must already
// hold numbers that read accepts.
void writeCopy(LineList& lines, int first, const SavedGame& game)
{
    lines.setLine(first, game.score);
    lines.setLine(first + 1, game.hours);
    lines.setLine(first + 2, game.minutes);
    lines.setLine(first + 3, game.seconds);
    for (int cell = 0; cell < engine::CellCount; ++cell)
        lines.setLine(first + BoardOffset + cell, QString::number(game.board[cell]));
}

} // namespace

SavedGame SavedGame::read(const LineList& lines, const QString& path)
{
    if (lines.count() < LineCount)
        refuse(path,
            QCoreApplication::translate("Zelvo", "строк в нём %1, а должно быть %2").arg(lines.count()).arg(LineCount));
    // The score and the hours stop growing there, so whatever the game saves loads again.
    numberAt(lines, CopyRead, 0, engine::LargestCount, path);
    // The returned numbers of the score and clock are dropped: these calls only check, and the
    // text itself is taken further down.
    numberAt(lines, CopyRead + 1, 0, engine::LargestCount, path);
    numberAt(lines, CopyRead + 2, 0, 59, path);
    numberAt(lines, CopyRead + 3, 0, 59, path);
    SavedGame game;
    // A colour serves as a number later, so here the checked value is kept, not the text.
    for (int cell = 0; cell < engine::CellCount; ++cell)
        game.board[cell] = numberAt(lines, CopyRead + BoardOffset + cell, 0, engine::ColourCount - 1, path);
    // The clock and the score keep their text as written, leading zeros and all.
    game.score = lines.line(CopyRead);
    game.hours = lines.line(CopyRead + 1);
    game.minutes = lines.line(CopyRead + 2);
    game.seconds = lines.line(CopyRead + 3);
    return game;
}

void SavedGame::write(LineList& lines) const
{
    writeCopy(lines, CopyUnread, *this);
    writeCopy(lines, CopyRead, *this);
}

} // namespace zelvo::storage
