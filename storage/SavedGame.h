#pragma once

#include "engine/Board.h"
#include "storage/LineList.h"

#include <QString>

// A game written to a file: the score and the clock as their captions show them, and the
// board, twice over (lines 0 to 67, and 360 to 427, which are the ones read back).
namespace zelvo::storage {

struct SavedGame {
    static constexpr int LineCount = 428;
    static inline const QString OpenFilter = QStringLiteral("Zelvo Files (*.zlv)");
    static inline const QString AllFilesFilter = QStringLiteral("All Files (*)");
    static inline const QString Suffix = QStringLiteral("zlv");

    // Takes the game from the lines of a file, checked whole before anything is used: at
    // least 428 lines, a score and hours that are whole numbers from 0 to 999 999 999,
    // minutes and seconds from 0 to 59, and a colour from 0 to 7 in every board line. Anything else raises an
    // error that names the file and the first line at fault.
    static SavedGame read(const LineList& lines, const QString& path);

    // Puts the game into both copies of the list, leaving every other line as it was. The
    // list has at least 428 lines.
    void write(LineList& lines) const;

    QString score;
    QString hours;
    QString minutes;
    QString seconds;
    engine::Board board{};
};

} // namespace zelvo::storage
