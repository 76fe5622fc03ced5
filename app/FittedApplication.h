#pragma once

#include "storage/Preferences.h"

#include <QApplication>

#include <optional>
#include <vector>

namespace zelvo::app {

// The application, made at the size at which the main window fits the primary screen.
// Qt reads its scale factor only as an application is made: one whose main window,
// at the factor set, would not fit the screen's available area is made again at the
// size the windows are lowered to (windows::loweredSize).
class FittedApplication {
public:
    // `argv` as main() receives it, which outlives this application.
    FittedApplication(int argc, char** argv);

    // The size the windows are drawn at instead of the one the factor asked for.
    std::optional<storage::WindowScale> lowered() const { return m_lowered; }

private:
    void make();

    std::vector<char*> m_arguments;
    // The count and list that the application is given, and keeps, and takes its own
    // options out of.
    int m_givenCount = 0;
    std::vector<char*> m_given;
    std::optional<QApplication> m_application;
    std::optional<storage::WindowScale> m_lowered;
};

// Tells the player, once for each lowering, that the windows were drawn smaller than
// chosen, and keeps in the preferences what was told. True when the preferences changed.
bool tellLowering(std::optional<storage::WindowScale> lowered, storage::Preferences& preferences);

} // namespace zelvo::app
