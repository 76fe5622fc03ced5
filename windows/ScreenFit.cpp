/*
 * Scales the main window's design size and compares it with the available area, stepping down
 * through the sizes when it overflows.
 */
#include "windows/ScreenFit.h"

#include "windows/layout/MainWindowLayout.h"

#include <QLocale>

namespace zelvo::windows {
namespace {

bool mainWindowFits(double factor, QSize available)
{
    // Compared unrounded: at 1.5 the height is 868.5, so 868 available rows fail.
    return layout::MainWindowWidth * factor <= available.width()
        && layout::MainWindowHeight * factor <= available.height();
}

} // namespace

std::optional<storage::WindowScale> loweredSize(double wanted, QSize available)
{
    if (mainWindowFits(wanted, available))
        return std::nullopt;
    std::optional<storage::WindowScale> lowered;
    for (const storage::WindowScale size :
        {storage::WindowScale::Two, storage::WindowScale::OneAndAHalf, storage::WindowScale::One}) {
        if (storage::factorOf(size) >= wanted)
            continue;
        // Recorded before the fit test, so the last size tried remains when none fits.
        lowered = size;
        if (mainWindowFits(storage::factorOf(size), available))
            break;
    }
    return lowered;
}

QString sizeText(storage::WindowScale size)
{
    return QLocale().toString(storage::factorOf(size)) + u'×';
}

} // namespace zelvo::windows
