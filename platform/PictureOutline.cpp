#include "platform/PictureOutline.h"

#include <QImage>

namespace zelvo::platform {

QBitmap pictureOutline(const QPixmap& picture)
{
    const QSize logical = picture.deviceIndependentSize().toSize();
    QImage image = picture.toImage();
    if (!image.hasAlphaChannel()) {
        QBitmap whole(logical);
        whole.fill(Qt::color1);
        return whole;
    }
    // A widget's mask counts in logical pixels, whatever the picture's density.
    if (image.size() != logical)
        image = image.scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(1);
    return QBitmap::fromImage(image.createAlphaMask());
}

} // namespace zelvo::platform
