#pragma once

#include <QImage>

namespace zelvo::platform {

// Where a picture is opaque, one bit a logical pixel (QImage::Format_MonoLSB, 1 where it
// is opaque): a window masked by its background's outline shows that picture's shape and
// nothing of the rectangle around it. A picture drawn for a dense screen gives the outline
// of its logical size. Null for a picture without an alpha channel, which has nothing to
// cut away. The picture packer stores each outline so (windows/pack/PicturePack.cpp), so
// that the program never computes one.
QImage pictureOutline(const QImage& picture);

} // namespace zelvo::platform
