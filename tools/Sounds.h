#pragma once

#include <QString>

namespace zelvo::tools {

// Synthesises the seven sound effects into dataDir: z1 selection, z2 click,
// z3 removal, z4 game over, z5 new record, Z6 the help window's turtle, z7 the
// clock's tick in the last seconds.
bool writeSounds(const QString& dataDir);

} // namespace zelvo::tools
