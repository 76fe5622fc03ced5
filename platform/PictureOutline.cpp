#include "platform/PictureOutline.h"

namespace zelvo::platform {

QImage pictureOutline(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return QImage();
    // A widget's mask counts in logical pixels, whatever the picture's density.
    const QSize logical = picture.deviceIndependentSize().toSize();
    QImage image = picture.size() == logical ? picture
                                             : picture.scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(1);
    return image.createAlphaMask();
}

} // namespace zelvo::platform
