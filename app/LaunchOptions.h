#pragma once

#include "storage/Preferences.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zelvo::app {

// The program's own options, as the launcher passes them on: --scale 1|1.5|2, --motion
// on|off, --language with an edition's name (storage/Edition.h) and --pace
// timed|untimed|first-move. Every other argument
// is Qt's (-platform, -display) or is ignored, as it always was. The launcher knows only
// their names: it asks the program, with --check-options, whether their values can be
// taken before it makes the data folder.
struct LaunchOptions {
    std::optional<storage::WindowScale> scale;
    std::optional<bool> motion;
    std::optional<storage::Edition> language;
    std::optional<engine::Pace> pace;
    // Why an option of ours cannot be taken; empty when all can.
    QString error;
    // Only the options are to be checked; the game does not start.
    bool checkOnly = false;

    bool givesAny() const { return scale || motion || language || pace; }
    void applyTo(storage::Preferences& preferences) const;
};

// `arguments` as main() receives them, the program's name first.
LaunchOptions parseLaunchOptions(const QStringList& arguments);

} // namespace zelvo::app
