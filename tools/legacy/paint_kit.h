#pragma once

// The names the help window's art still uses, until it moves into zelvo::tools.
#include "tools/PaintKit.h"

namespace Kit {
using namespace zelvo::tools::kit;
inline const QColor& kViolet = Violet;
inline const QColor& kInk = Ink;
inline const QColor& kYellow = Yellow;
inline const QColor& kRed = Red;
} // namespace Kit
