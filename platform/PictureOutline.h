#pragma once

#include <QBitmap>
#include <QPixmap>

namespace zelvo::platform {

// Where a picture is opaque, one bit a logical pixel: a window masked by its background's
// outline shows that picture's shape and nothing of the rectangle around it. A picture
// drawn for a dense screen gives the outline of its logical size.
QBitmap pictureOutline(const QPixmap& picture);

} // namespace zelvo::platform
