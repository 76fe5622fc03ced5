// Feeds any bytes to the options reader as options.dat, then to everything that reads
// the options list at start: the best-result label, the window places, the sound switch
// and the results rows, then ranks and enters a result and writes the file back. A
// damaged file may raise the game's own errors, which the program shows in its error
// box; anything else is a fault. Whatever the file held, the ranking works.
#include "error/AppError.h"
#include "storage/Options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using zelvo::storage::Options;

namespace {

template <typename Step> void tolerate(Step step)
{
    try {
        step();
    } catch (const zelvo::AppError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The options are read from the current folder, as at the program's start.
    static const QTemporaryDir folder = [] {
        QTemporaryDir made;
        QDir::setCurrent(made.path());
        return made;
    }();
    {
        QFile file(folder.filePath(Options::FileName));
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)) != qint64(size))
            std::abort();
    }
    Options list;
    list.read(folder.path(), {{Options::HelpLines, 531, 167}});
    // Whatever the file held, every line the game reads is there after reading it.
    if (list.count() < Options::LineCount)
        std::abort();
    tolerate([&] { list.bestResult(); });
    for (int line = 0; line <= Options::SoundOffLine; ++line)
        tolerate([&] { list.number(line); });
    for (int row = 0; row < Options::Places; ++row) {
        tolerate([&] { list.nameText(row); });
        tolerate([&] { list.scoreText(row); });
    }
    // Nor does any score stop a ranking: a damaged one was repaired on reading.
    if (const auto row = list.placeFor(300))
        list.insert(*row, QStringLiteral("Игрок"), 300);
    list.write();
    return 0;
}
