#pragma once

#include <QImage>

namespace zelvo::tools {

class PictureSet;

// The game's icon: three balls on a rounded panel, size pixels wide at scale
// (see kit::blank). The program shows the 32-pixel one on its windows;
// desktops take the theme sizes.
QImage drawIcon(int size, int scale);

// The icon at every size a desktop's icon theme asks for, laid out as the
// hicolor theme's folders under icons/.
void drawThemeIcons(PictureSet& pictures);

} // namespace zelvo::tools
