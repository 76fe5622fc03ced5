// Build step: turns the PNGs under data/pictures, and the window icons under data/icons,
// into the pixels a pixmap of each holds, each packed by LZ4 or zstd, so that the program
// carries its pictures in a fraction of their pixels' size and unpacks one, at several
// GB/s, only when a window asks for it; and the outline of each picture with transparent
// pixels, which a window takes its shape from before it unpacks its picture.
//
// Usage: zelvo_picture_pack ROOTS PIXELS_OUT SOURCE_OUT PNG...
// Writes PIXELS_OUT, every picture's packed rows one after another, and SOURCE_OUT, the
// C++ source that compiles PIXELS_OUT into the program beside the table of the pictures
// (windows/PictureTable.h). ROOTS are one or more folders, separated by ':' as in PATH;
// a picture is named by its path under the one that holds it, without ".png";
// "FON@2x.png" is the picture "FON" drawn for a device pixel ratio of 2.
#include "platform/PictureOutline.h"
#include "storage/Edition.h"
#include "windows/PictureTable.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>

#include <lz4hc.h>
#include <zstd.h>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using zelvo::windows::pictures::Packing;

// zstd's strongest level short of its "ultra" ones, which gain under 1 % here: the build
// packs once, the program unpacks as fast whatever the level.
constexpr int PackLevel = 19;

// What QPixmap makes of a decoded picture on a true-colour screen: RGB32 when every pixel
// is opaque, premultiplied ARGB32 otherwise. Stored so, a pixmap takes the pixels as they
// are, without a copy; tests/windows/PicturesTest.cpp holds each against its PNG.
QImage pixmapPixels(const QImage& decoded)
{
    const QImage argb = decoded.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return argb.convertToFormat(QImage::Format_RGB32);
}

struct Entry {
    QString name;
    int scale;
    QImage pixels;
    zelvo::windows::pictures::Packing packing;
    QByteArray packed;
    QByteArray outline; // empty for an opaque picture
    qsizetype offset;
};

// The pictures of an edition drawn anew for their words, under that edition's folder:
// "en/zelvo/FON".
bool isTranslated(const QString& name)
{
    return std::any_of(zelvo::storage::Editions.begin(), zelvo::storage::Editions.end(),
        [&](const zelvo::storage::EditionRow& edition) {
            return !edition.pictureFolder.isEmpty() && name.startsWith(edition.pictureFolder.toString() + u'/');
        });
}

// What the first window's start waits for: the main window's own 1x pictures, in either
// edition ("zelvo/FON", "en/zelvo/FON"), and the window icon ("hicolor/48x48/apps/…").
bool unpackedAtStart(const QString& name, int scale)
{
    const bool mainWindows = name.startsWith(u"zelvo/") || (isTranslated(name) && name.section(u'/', 1, 1) == u"zelvo");
    return name.startsWith(u"hicolor/") || (scale == 1 && mainWindows);
}

// Every picture is packed, 1x and 2x, in either edition: zstd makes the 33 MiB of pixels
// some 1.7 MiB (zlib 1.9 MiB at a quarter of zstd's speed). LZ4 at its strongest packs
// less tightly but unpacks the main window's 1.7 MB of pixels in some 0.1 ms, where zstd
// takes 1.2 to 1.7 ms (docs/design.md, "Start-up"): so those the start waits for, and a
// start that shows nothing else never touches zstd, its code nor its 94 KiB of tables.
QByteArray packedZstd(const uchar* bytes, qsizetype count)
{
    QByteArray out(qsizetype(ZSTD_compressBound(std::size_t(count))), Qt::Uninitialized);
    const std::size_t size = ZSTD_compress(out.data(), std::size_t(out.size()), bytes, std::size_t(count), PackLevel);
    if (ZSTD_isError(size))
        return QByteArray();
    out.truncate(qsizetype(size));
    return out;
}

QByteArray packedLz4(const uchar* bytes, qsizetype count)
{
    QByteArray out(LZ4_compressBound(int(count)), Qt::Uninitialized);
    const int size = LZ4_compress_HC(
        reinterpret_cast<const char*>(bytes), out.data(), int(count), int(out.size()), LZ4HC_CLEVEL_MAX);
    if (size <= 0)
        return QByteArray();
    out.truncate(size);
    return out;
}

bool fail(const QString& why)
{
    std::fprintf(stderr, "zelvo_picture_pack: %s\n", qPrintable(why));
    return false;
}

bool pack(const QStringList& roots, const QString& pixelsOut, const QString& sourceOut, const QStringList& pngs)
{
    static const QRegularExpression scaled(QStringLiteral("^(.*)@([1-9])x$"));
    std::vector<Entry> entries;
    for (const QString& png : pngs) {
        const auto root = std::find_if(
            roots.begin(), roots.end(), [&](const QString& folder) { return png.startsWith(folder + u'/'); });
        if (root == roots.end() || !png.endsWith(u".png"))
            return fail(png + " is not a PNG under " + roots.join(u':'));
        QString name = png.mid(root->size() + 1).chopped(4);
        int scale = 1;
        if (const QRegularExpressionMatch match = scaled.match(name); match.hasMatch()) {
            name = match.captured(1);
            scale = match.captured(2).toInt();
        }
        const QImage decoded(png);
        if (decoded.isNull())
            return fail("cannot read " + png);
        const QImage pixels = pixmapPixels(decoded);
        const auto packing = unpackedAtStart(name, scale) ? Packing::Lz4 : Packing::Zstd;
        QByteArray rows = packing == Packing::Lz4 ? packedLz4(pixels.constBits(), pixels.sizeInBytes())
                                                  : packedZstd(pixels.constBits(), pixels.sizeInBytes());
        if (rows.isEmpty())
            return fail("cannot pack " + png);
        QByteArray outline;
        if (const QImage shape = zelvo::platform::pictureOutline(pixels); !shape.isNull()) {
            outline = packedLz4(shape.constBits(), shape.sizeInBytes());
            if (outline.isEmpty())
                return fail("cannot pack the outline of " + png);
        }
        entries.push_back({name, scale, pixels, packing, std::move(rows), std::move(outline), 0});
    }
    // The kernel maps the neighbours of every page the program touches (64 KiB around
    // it) when they are cached, so what is unpacked at start sits together: the main
    // window's pictures first, then the icon and the side windows', then the English
    // edition's, and every 2x picture after all of them, touched only on a dense screen.
    const auto drawnLater = [](const Entry& entry) {
        return std::tuple(entry.scale, isTranslated(entry.name), !entry.name.startsWith(u"zelvo/"));
    };
    std::stable_sort(
        entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) { return drawnLater(a) < drawnLater(b); });
    // A picture's outline follows its rows.
    qsizetype offset = 0;
    for (Entry& entry : entries) {
        entry.offset = offset;
        offset += entry.packed.size() + entry.outline.size();
    }

    QSaveFile pixelsFile(pixelsOut);
    if (!pixelsFile.open(QIODevice::WriteOnly))
        return fail("cannot create " + pixelsOut);
    for (const Entry& entry : entries) {
        pixelsFile.write(entry.packed);
        pixelsFile.write(entry.outline);
    }
    if (!pixelsFile.commit())
        return fail("cannot write " + pixelsOut);

    QString source = QStringLiteral("// Made by zelvo_picture_pack from the PNGs under data/pictures and data/icons at "
                                    "every build.\n"
                                    "#include \"windows/PictureTable.h\"\n\n"
                                    "// The packed pixels, in the program's read-only data.\n"
                                    "asm(\".section .rodata\\n\"\n"
                                    "    \".globl zelvoPicturePixels\\n\"\n"
                                    "    \".hidden zelvoPicturePixels\\n\"\n"
                                    "    \"zelvoPicturePixels:\\n\"\n"
                                    "    \".incbin \\\"%1\\\"\\n\"\n"
                                    "    \".previous\\n\");\n"
                                    "extern \"C\" const unsigned char zelvoPicturePixels[];\n\n"
                                    "namespace zelvo::windows::pictures {\n\n"
                                    "const unsigned char* const pixelData = zelvoPicturePixels;\n"
                                    "const std::size_t pixelDataSize = %3;\n\n"
                                    "namespace {\n"
                                    "const StoredPicture entries[%2] = {\n")
                         .arg(pixelsOut)
                         .arg(entries.size())
                         .arg(offset);
    for (const Entry& entry : entries)
        source
            += QStringLiteral("    {u\"%1\", %2, %3, %4, %5, QImage::%6, Packing::%7, %8, %9, %10, %11},\n")
                   .arg(entry.name)
                   .arg(entry.scale)
                   .arg(entry.pixels.width())
                   .arg(entry.pixels.height())
                   .arg(entry.pixels.bytesPerLine())
                   .arg(entry.pixels.format() == QImage::Format_RGB32 ? "Format_RGB32" : "Format_ARGB32_Premultiplied")
                   .arg(entry.packing == Packing::Lz4 ? "Lz4" : "Zstd")
                   .arg(entry.offset)
                   .arg(entry.packed.size())
                   .arg(entry.offset + entry.packed.size())
                   .arg(entry.outline.size());
    source += QStringLiteral("};\n} // namespace\n\n"
                             "const std::span<const StoredPicture> table(entries);\n\n"
                             "} // namespace zelvo::windows::pictures\n");

    QSaveFile sourceFile(sourceOut);
    if (!sourceFile.open(QIODevice::WriteOnly) || sourceFile.write(source.toUtf8()) < 0 || !sourceFile.commit())
        return fail("cannot write " + sourceOut);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: zelvo_picture_pack ROOTS PIXELS_OUT SOURCE_OUT PNG...\n");
        return 2;
    }
    QStringList pngs;
    for (int i = 4; i < argc; ++i)
        pngs.append(QString::fromLocal8Bit(argv[i]));
    return pack(QString::fromLocal8Bit(argv[1]).split(u':'), QString::fromLocal8Bit(argv[2]),
               QString::fromLocal8Bit(argv[3]), pngs)
        ? 0
        : 1;
}
