// Feeds any bytes to the untimed table's reader as untimed.dat, then to everything that
// reads the table: the best-result label and the results rows, then ranks and enters a
// result and writes the file back. Reading may raise the game's own errors (a file too
// large), which the program shows in its error box; anything else is a fault. Whatever the
// file held and however it was read, the rows are there and the ranking works.
#include "error/AppError.h"
#include "storage/UntimedRecords.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using zelvo::storage::UntimedRecords;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    {
        QFile file(folder.filePath(UntimedRecords::FileName));
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)) != qint64(size))
            std::abort();
    }
    UntimedRecords table;
    try {
        table.read(folder.path());
    } catch (const zelvo::AppError&) {
    }
    if (table.lines().size() < UntimedRecords::LineCount)
        std::abort();
    // None of these may raise: a damaged row was put back on reading.
    table.bestResult();
    for (int row = 0; row < UntimedRecords::Places; ++row) {
        table.nameText(row);
        table.scoreText(row);
    }
    if (const auto row = table.placeFor(300))
        table.insert(*row, QStringLiteral("Игрок"), 300);
    table.write();
    return 0;
}
