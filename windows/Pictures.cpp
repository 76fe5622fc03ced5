#include "windows/Pictures.h"

#include "platform/Language.h"
#include "windows/PictureTable.h"

#include <QGuiApplication>
#include <QImage>

namespace zelvo::windows {

namespace {

// The image only borrows the program's read-only pixels, and the pixmap shares them as
// long as they are in the format it would choose itself.
QImage storedRows(const pictures::StoredPicture& picture)
{
    return QImage(
        pictures::pixelData + picture.offset, picture.width, picture.height, picture.bytesPerLine, picture.format);
}

// A packed picture's rows, unpacked into memory that the image owns and frees.
QImage unpackedRows(const pictures::StoredPicture& picture)
{
    auto* rows
        = new QByteArray(qUncompress(pictures::pixelData + picture.offset, static_cast<qsizetype>(picture.packedSize)));
    if (rows->size() != qsizetype(picture.bytesPerLine) * picture.height) {
        delete rows;
        return QImage();
    }
    return QImage(
        reinterpret_cast<const uchar*>(rows->constData()), picture.width, picture.height, picture.bytesPerLine,
        picture.format, [](void* owned) { delete static_cast<QByteArray*>(owned); }, rows);
}

} // namespace

QPixmap storedPictureAt(QStringView path, int scale)
{
    for (const pictures::StoredPicture& picture : pictures::table) {
        if (picture.scale != scale || path != QStringView(picture.name))
            continue;
        QImage image = picture.packedSize == 0 ? storedRows(picture) : unpackedRows(picture);
        image.setDevicePixelRatio(scale);
        return QPixmap::fromImage(image);
    }
    return QPixmap();
}

QPixmap storedPicture(QStringView path)
{
    if (qApp->devicePixelRatio() > 1.0) {
        if (QPixmap sharp = storedPictureAt(path, 2); !sharp.isNull())
            return sharp;
    }
    return storedPictureAt(path, 1);
}

QPixmap windowPicture(const QString& window, const QString& name)
{
    // An edition with pictures of its own shows them where it has one.
    if (const QStringView folder = storage::rowOf(platform::spokenEdition()).pictureFolder; !folder.isEmpty()) {
        if (QPixmap own = storedPicture(folder.toString() + u'/' + window + u'/' + name); !own.isNull())
            return own;
    }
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

} // namespace zelvo::windows
