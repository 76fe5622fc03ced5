#pragma once

// The names the help window's art still uses, until it moves into zelvo::tools.
#include "tools/PictureSet.h"

using zelvo::tools::PictureSet;
