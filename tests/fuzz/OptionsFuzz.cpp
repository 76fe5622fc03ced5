// Feeds any bytes to the options reader and to everything that reads the options list
// at start: the best-result label, the window places, the sound switch and the results
// rows, then ranks and enters a result. A damaged file may raise the game's own errors,
// which the program shows in its error box; anything else is a fault.
#include "AppError.h"
#include "LineList.h"
#include "OptionsList.h"
#include "RecordsTable.h"

#include <cstddef>
#include <cstdint>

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
    platform::LineList list;
    list.loadFromBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    tolerate([&] { options::bestResult(list); });
    for (int line = 0; line <= options::SoundOffLine; ++line)
        tolerate([&] { zelvo::parseInteger(list.line(line).toStdString()); });
    for (int row = 0; row < options::Places; ++row) {
        tolerate([&] { records::nameText(list, row); });
        tolerate([&] { records::scoreText(list, row); });
    }
    tolerate([&] {
        if (const auto row = records::placeFor(list, 300))
            records::insert(list, *row, QStringLiteral("Игрок"), 300);
    });
    return 0;
}
