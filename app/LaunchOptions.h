#pragma once

#include "storage/Preferences.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zelvo::app {

// The program's own options, as the launcher passes them on: --scale 1|1.5|2,
// --motion on|off and --language en|ru. Every other argument is Qt's (-platform, -display) or is ignored, as
// it always was.
struct LaunchOptions {
    std::optional<storage::WindowScale> scale;
    std::optional<bool> motion;
    std::optional<storage::Edition> language;
    // Why an option of ours cannot be taken; empty when all can.
    QString error;

    bool givesAny() const { return scale || motion || language; }
    void applyTo(storage::Preferences& preferences) const;
};

// `arguments` as main() receives them, the program's name first.
LaunchOptions parseLaunchOptions(const QStringList& arguments);

} // namespace zelvo::app
