#pragma once

// The names the help window's art still uses, until it moves into zelvo::tools.
#include "tools/Balls.h"

namespace Balls {
using namespace zelvo::tools::balls;
} // namespace Balls
