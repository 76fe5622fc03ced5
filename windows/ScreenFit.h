#pragma once

#include "storage/Preferences.h"

#include <QSize>
#include <QString>

#include <optional>

namespace zelvo::windows {

// The size the windows are lowered to where, drawn at `wanted` screen pixels for each
// pixel of their design (the player's size times the desktop's own scale), the main
// window would not fit a screen whose available area is `available` screen pixels: the
// largest of the game's sizes below `wanted` at which it fits, or the smallest of them
// where none does. None where it fits as wanted, or no size lies below `wanted`.
std::optional<storage::WindowScale> loweredSize(double wanted, QSize available);

// A size as the player reads it, the number as the edition writes one: "1,5×" in
// Russian, "1.5×" in English.
QString sizeText(storage::WindowScale size);

} // namespace zelvo::windows
