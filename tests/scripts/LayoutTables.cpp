/*
 * Writes the layout tables and constants to standard output as plain text. Each line starts with
 * its sort, control or constant, followed by fields parted by single blanks, and a control ends
 * with its kind, left and top. The calls in main fix both the order and the names printed, so a
 * new table or constant appears only once it is added there.
 */
#include "engine/BoardGeometry.h"
#include "windows/layout/MainWindowLayout.h"
#include "windows/layout/SideWindowLayouts.h"

#include <cstdio>

// Prints what the compiler makes of the layout tables and the board's geometry, one
// entry a line, for layout_test.py to hold scripts/layout.py's reading of the same
// headers to.
namespace {

using namespace zelvo::windows::layout;
namespace geometry = zelvo::engine::geometry;

// The length is deduced from the array, so tables of different sizes share this one function.
template <std::size_t Count> void printTable(const char* table, const std::array<Control, Count>& controls)
{
    // The name is printed by its length and needs no terminating null. Every kind other than
    // Picture comes out as caption.
    for (const Control& control : controls)
        std::printf("control %s %.*s %s %d %d\n", table, static_cast<int>(control.name.size()), control.name.data(),
            control.kind == Control::Kind::Picture ? "picture" : "caption", control.left, control.top);
}

void printConstant(const char* name, int value)
{
    std::printf("constant %s %d\n", name, value);
}

} // namespace

int main()
{
    printTable("MainWindow", MainWindow);
    printTable("HelpWindow", HelpWindow);
    printTable("AboutWindow", AboutWindow);
    printTable("RecordsWindow", RecordsWindow);
    printTable("Dialog", Dialog);
    printConstant("MainWindowWidth", MainWindowWidth);
    printConstant("MainWindowHeight", MainWindowHeight);
    printConstant("HelpWindowWidth", HelpWindowWidth);
    printConstant("HelpWindowHeight", HelpWindowHeight);
    printConstant("AboutWindowWidth", AboutWindowWidth);
    printConstant("AboutWindowHeight", AboutWindowHeight);
    printConstant("RecordsWindowWidth", RecordsWindowWidth);
    printConstant("RecordsWindowHeight", RecordsWindowHeight);
    printConstant("DialogWidth", DialogWidth);
    printConstant("DialogHeight", DialogHeight);
    printConstant("BoardSize", zelvo::engine::BoardSize);
    printConstant("BoardLeft", geometry::BoardLeft);
    printConstant("BoardTop", geometry::BoardTop);
    printConstant("Pitch", geometry::Pitch);
    printConstant("CellSize", geometry::CellSize);
    printConstant("CellInset", geometry::CellInset);
    return 0;
}
