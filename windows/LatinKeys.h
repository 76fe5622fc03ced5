#pragma once

#include <Qt>

namespace zelvo::windows {

// The Latin letter key that lies on the same physical key as a letter of the Russian
// layout, so that a letter command works on its key whichever layout is active; every
// other key comes back as it is.
Qt::Key latinKey(Qt::Key key);

} // namespace zelvo::windows
