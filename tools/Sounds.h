#pragma once

#include <QString>

namespace zelvo::tools {

// Synthesises the six sound effects into dataDir: z1 selection, z2 click,
// z3 removal, z4 game over, z5 new record, Z6 the help window's turtle.
bool writeSounds(const QString& dataDir);

} // namespace zelvo::tools
