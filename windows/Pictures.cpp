#include "windows/Pictures.h"

#include "platform/Language.h"
#include "windows/PictureTable.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>

#include <lz4.h>
#include <zstd.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zelvo::windows {

namespace {

// One context unpacks every zstd picture, on the thread of the windows: a context made
// for each would set up its 94 KiB of tables anew. LZ4 needs none.
ZSTD_DCtx* unpacker()
{
    static const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    return context.get();
}

// Hands the pages of the packed pictures back: they are read once, into the memory of
// the unpacked pictures, and then only held the program's resident memory up (the pages
// around those read included, which the kernel maps along). They are the program file's
// own, unchanged: one read again comes from the page cache.
void releasePackedPages()
{
    // Whole pages only: those at either end hold other data of the program too.
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t address = reinterpret_cast<std::uintptr_t>(pictures::pixelData);
    const std::size_t skipped = (page - address % page) % page;
    if (pictures::pixelDataSize < skipped + page)
        return;
    const std::size_t length = (pictures::pixelDataSize - skipped) / page * page;
    // The pages are read-only; madvise only takes them as a writable pointer.
    madvise(const_cast<unsigned char*>(pictures::pixelData) + skipped, length, MADV_DONTNEED);
}

bool unpackInto(uchar* out, std::size_t size, pictures::Packing packing, std::size_t offset, std::size_t packedSize)
{
    const unsigned char* in = pictures::pixelData + offset;
    bool whole = false;
    if (packing == pictures::Packing::Lz4) {
        whole = LZ4_decompress_safe(
                    reinterpret_cast<const char*>(in), reinterpret_cast<char*>(out), int(packedSize), int(size))
            == int(size);
    } else if (ZSTD_DCtx* context = unpacker()) {
        const std::size_t unpacked = ZSTD_decompressDCtx(context, out, size, in, packedSize);
        whole = !ZSTD_isError(unpacked) && unpacked == size;
    }
    releasePackedPages();
    return whole;
}

// A picture's rows, unpacked into memory that the image owns and frees. Null if they do
// not unpack to the picture's size, which only a broken build (or no memory) can cause.
QImage unpackedRows(const pictures::StoredPicture& picture)
{
    const std::size_t size = std::size_t(picture.bytesPerLine) * std::size_t(picture.height);
    auto* rows = new uchar[size];
    if (!unpackInto(rows, size, picture.packing, picture.offset, picture.packedSize)) {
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
    // Moved, the pixmap keeps the very rows unpacked, with no copy and no image beside it.
    return QPixmap::fromImage(std::move(image));
}

QBitmap unpackedOutline(const pictures::StoredPicture* picture)
{
    if (!picture || picture->outlineSize == 0)
        return QBitmap();
    QImage outline(picture->width / picture->scale, picture->height / picture->scale, QImage::Format_MonoLSB);
    const auto size = std::size_t(outline.sizeInBytes());
    if (outline.isNull()
        || !unpackInto(outline.bits(), size, pictures::Packing::Lz4, picture->outlineOffset, picture->outlineSize))
        return QBitmap();
    // As QImage::createAlphaMask colours it: bit 1 opaque.
    outline.setColorTable({QColor(Qt::color0).rgba(), QColor(Qt::color1).rgba()});
    return QBitmap::fromImage(std::move(outline));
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

// The window icon, unpacked size by size as it is asked for and not kept: the window
// system takes every size once, as a window is made, into a property of the window, and
// the 360 KiB of pixels of all of them need not stay in the program beside it.
class StoredIcon : public QIconEngine {
public:
    QIconEngine* clone() const override { return new StoredIcon; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const pictures::StoredPicture* picture : icons())
            sizes.append(QSize(picture->width, picture->height));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const pictures::StoredPicture* picture = nearest(size);
        return picture ? QSize(picture->width, picture->height) : QSize();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Scaled down, never up, as Qt's own icons are.
        const QPixmap picture = unpacked(nearest(size));
        return picture.width() <= size.width() ? picture
                                               : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    // The icons are stored by their installed names: "hicolor/48x48/apps/org.zelvo.Zelvo".
    static std::vector<const pictures::StoredPicture*> icons()
    {
        std::vector<const pictures::StoredPicture*> found;
        for (const pictures::StoredPicture& picture : pictures::table) {
            if (QStringView(picture.name).startsWith(u"hicolor/"))
                found.push_back(&picture);
        }
        return found;
    }

    // The smallest icon at least as large as `size`, else the largest.
    static const pictures::StoredPicture* nearest(QSize size)
    {
        // The icons are square.
        const pictures::StoredPicture* best = nullptr;
        for (const pictures::StoredPicture* picture : icons()) {
            if (best && best->width >= size.width() ? picture->width >= size.width() && picture->width < best->width
                                                    : !best || picture->width > best->width)
                best = picture;
        }
        return best;
    }
};

} // namespace

QPixmap storedPictureAt(QStringView path, int scale)
{
    return unpacked(storedAt(path, scale));
}

QIcon windowIcon()
{
    return QIcon(new StoredIcon);
}

QPixmap storedPicture(QStringView path)
{
    return unpacked(stored(path));
}

QPixmap windowPicture(const QString& window, const QString& name)
{
    return unpacked(storedForWindow(window, name));
}

QBitmap windowOutline(const QString& window, const QString& name)
{
    return unpackedOutline(storedForWindow(window, name));
}

QBitmap storedOutlineAt(QStringView path, int scale)
{
    return unpackedOutline(storedAt(path, scale));
}

platform::PictureControl* addPicture(
    QWidget* parent, const QString& window, const QString& name, int left, int top, bool visible)
{
    const pictures::StoredPicture* picture = storedForWindow(window, name);
    auto* control = new platform::PictureControl(parent);
    control->setObjectName(name);
    if (picture)
        control->resize(picture->width / picture->scale, picture->height / picture->scale);
    new UnpackWhenShown(control, picture);
    control->move(left, top);
    control->setVisible(visible);
    return control;
}

} // namespace zelvo::windows
