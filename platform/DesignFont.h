#pragma once

#include <QFont>
#include <QString>

namespace zelvo::platform {

// The font a text was designed in where the machine has it, DejaVu Sans where it does not
// (no Debian machine has Verdana or MS Sans Serif). Asked for a family the machine lacks,
// Qt searches fontconfig's fallbacks for it at every new size before it settles on the
// same DejaVu Sans; asked for what is there, it loads it at once.
QFont designFont(const QString& family, int pixelSize, bool bold);

} // namespace zelvo::platform
