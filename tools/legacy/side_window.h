#pragma once

// The names the help window's art still uses, until it moves into zelvo::tools.
#include "tools/SideWindowArt.h"

using zelvo::tools::putSideWindow;
using zelvo::tools::SideButtons;
