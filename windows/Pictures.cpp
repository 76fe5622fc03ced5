#include "windows/Pictures.h"

#include "platform/Language.h"
#include "windows/PictureTable.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>

#include <zstd.h>

#include <memory>

namespace zelvo::windows {

namespace {

// One context unpacks every picture, on the thread of the windows: a context made for
// each would set up its 94 KiB of tables anew, 0.2 to 0.4 ms of the 1.2 to 1.7 ms that
// the main window's pictures take to unpack.
ZSTD_DCtx* unpacker()
{
    static const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    return context.get();
}

// A picture's rows, unpacked into memory that the image owns and frees. Null if they do
// not unpack to the picture's size, which only a broken build (or no memory) can cause.
QImage unpackedRows(const pictures::StoredPicture& picture)
{
    ZSTD_DCtx* context = unpacker();
    if (!context)
        return QImage();
    const std::size_t size = std::size_t(picture.bytesPerLine) * std::size_t(picture.height);
    auto* rows = new uchar[size];
    const std::size_t unpacked
        = ZSTD_decompressDCtx(context, rows, size, pictures::pixelData + picture.offset, picture.packedSize);
    if (ZSTD_isError(unpacked) || unpacked != size) {
        delete[] rows;
        return QImage();
    }
    return QImage(
        rows, picture.width, picture.height, picture.bytesPerLine, picture.format,
        [](void* owned) { delete[] static_cast<uchar*>(owned); }, rows);
}

const pictures::StoredPicture* storedAt(QStringView path, int scale)
{
    for (const pictures::StoredPicture& picture : pictures::table) {
        if (picture.scale == scale && path == QStringView(picture.name))
            return &picture;
    }
    return nullptr;
}

const pictures::StoredPicture* stored(QStringView path)
{
    if (qApp->devicePixelRatio() > 1.0) {
        if (const pictures::StoredPicture* sharp = storedAt(path, 2))
            return sharp;
    }
    return storedAt(path, 1);
}

const pictures::StoredPicture* storedForWindow(const QString& window, const QString& name)
{
    // An edition with pictures of its own shows them where it has one.
    if (const QStringView folder = storage::rowOf(platform::spokenEdition()).pictureFolder; !folder.isEmpty()) {
        if (const pictures::StoredPicture* own = stored(QString(folder.toString() + u'/' + window + u'/' + name)))
            return own;
    }
    return stored(QString(window + u'/' + name));
}

QPixmap unpacked(const pictures::StoredPicture* picture)
{
    if (!picture)
        return QPixmap();
    QImage image = unpackedRows(*picture);
    image.setDevicePixelRatio(picture->scale);
    return QPixmap::fromImage(image);
}

// Gives a control its picture as it is first shown, unless it was given another meanwhile
// (the game-over sign is given the one of its ending).
class UnpackWhenShown : public QObject {
public:
    UnpackWhenShown(platform::PictureControl* control, const pictures::StoredPicture* picture)
        : QObject(control)
        , m_picture(picture)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* control = static_cast<platform::PictureControl*>(watched);
            control->removeEventFilter(this);
            if (control->picture().isNull())
                control->setPicture(unpacked(m_picture));
            deleteLater();
        }
        return false;
    }

private:
    const pictures::StoredPicture* m_picture;
};

} // namespace

QPixmap storedPictureAt(QStringView path, int scale)
{
    return unpacked(storedAt(path, scale));
}

QIcon windowIcon()
{
    // The icons are stored by their installed names: "hicolor/48x48/apps/org.zelvo.Zelvo".
    QIcon icon;
    for (const pictures::StoredPicture& picture : pictures::table) {
        if (QStringView(picture.name).startsWith(u"hicolor/"))
            icon.addPixmap(unpacked(&picture));
    }
    return icon;
}

QPixmap storedPicture(QStringView path)
{
    return unpacked(stored(path));
}

QPixmap windowPicture(const QString& window, const QString& name)
{
    return unpacked(storedForWindow(window, name));
}

platform::PictureControl* addPicture(
    QWidget* parent, const QString& window, const QString& name, int left, int top, bool visible)
{
    const pictures::StoredPicture* picture = storedForWindow(window, name);
    const bool shapesTheWindow = picture && picture->format != QImage::Format_RGB32
        && parent->findChildren<platform::PictureControl*>(Qt::FindDirectChildrenOnly).isEmpty();
    auto* control = new platform::PictureControl(parent);
    control->setObjectName(name);
    if (shapesTheWindow) {
        control->setPicture(unpacked(picture));
    } else {
        if (picture)
            control->resize(picture->width / picture->scale, picture->height / picture->scale);
        new UnpackWhenShown(control, picture);
    }
    control->move(left, top);
    control->setVisible(visible);
    return control;
}

} // namespace zelvo::windows
