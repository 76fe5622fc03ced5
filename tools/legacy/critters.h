#pragma once

// The names the help window's art still uses, until it moves into zelvo::tools.
#include "tools/Critters.h"

namespace Critters {
using namespace zelvo::tools::critters;
} // namespace Critters
