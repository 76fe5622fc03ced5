#include "windows/Pictures.h"

#include "windows/PictureTable.h"

#include <QImage>

QPixmap storedPicture(QStringView path)
{
    // Only pictures for a device pixel ratio of 1 are made so far; pictures for denser
    // screens ("FON@2x.png") would be stored beside them with their scale.
    for (const pictures::StoredPicture& picture : pictures::table) {
        if (picture.scale != 1 || path != QStringView(picture.name))
            continue;
        // The image only borrows the program's read-only pixels, and the pixmap shares
        // them as long as they are in the format it would choose itself.
        const QImage image(pictures::pixelData + picture.offset, picture.width, picture.height,
            picture.bytesPerLine, picture.format);
        return QPixmap::fromImage(image);
    }
    return QPixmap();
}

QPixmap windowPicture(const QString& window, const QString& name)
{
    return storedPicture(QString(window + u'/' + name));
}

platform::PictureControl* addPicture(
    QWidget* parent, const QString& window, const QString& name, int left, int top, bool visible)
{
    auto* control = new platform::PictureControl(parent);
    control->setObjectName(name);
    control->setPicture(windowPicture(window, name));
    control->move(left, top);
    control->setVisible(visible);
    return control;
}
