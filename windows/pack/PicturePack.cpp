// Build step: turns the PNGs under data/pictures into the pixels a pixmap of each holds,
// so that the program shows its pictures straight from its own file, with nothing to
// inflate or unfilter at start-up on a screen of normal density.
//
// Usage: zelvo_picture_pack ROOT PIXELS_OUT SOURCE_OUT PNG...
// Writes PIXELS_OUT, every picture's rows one after another (a 2x picture's packed by
// qCompress), each picture starting on a 64-byte boundary, and SOURCE_OUT, the C++ source that compiles PIXELS_OUT into
// the program beside the table of the pictures (windows/PictureTable.h). A picture is named by its path under ROOT
// without ".png"; "FON@2x.png" is the picture "FON" drawn for a device pixel ratio of 2.
#include "storage/Edition.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr qsizetype Alignment = 64;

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
    // What the program holds: the rows as they are, or packed for a 2x picture.
    QByteArray stored;
    bool packed;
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

// The 2x pictures are most of the pixels and only a dense screen draws them: packed, they
// keep the program small, and cost their unpacking only where they are shown. The English
// edition's 1x pictures are not: that edition would unpack them all at every start, 1.2 to
// 1.8 MiB more resident memory (docs/design.md, "Start-up"), where stored as they are they
// cost 3 MiB of the program's file, pages the Russian edition never touches.
Entry entry(const QString& name, int scale, const QImage& pixels)
{
    const QByteArray rows(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
    const bool packed = scale > 1;
    return {name, scale, pixels, packed ? qCompress(rows, 9) : rows, packed, 0};
}

bool fail(const QString& why)
{
    std::fprintf(stderr, "zelvo_picture_pack: %s\n", qPrintable(why));
    return false;
}

bool pack(const QString& root, const QString& pixelsOut, const QString& sourceOut, const QStringList& pngs)
{
    static const QRegularExpression scaled(QStringLiteral("^(.*)@([1-9])x$"));
    std::vector<Entry> entries;
    for (const QString& png : pngs) {
        if (!png.startsWith(root + u'/') || !png.endsWith(u".png"))
            return fail(png + " is not a PNG under " + root);
        QString name = png.mid(root.size() + 1).chopped(4);
        int scale = 1;
        if (const QRegularExpressionMatch match = scaled.match(name); match.hasMatch()) {
            name = match.captured(1);
            scale = match.captured(2).toInt();
        }
        const QImage decoded(png);
        if (decoded.isNull())
            return fail("cannot read " + png);
        entries.push_back(entry(name, scale, pixmapPixels(decoded)));
    }
    // The kernel maps the neighbours of every page the program touches (64 KiB around
    // it) when they are cached, so what is drawn at start sits together: the main
    // window's pictures first, then the icon and the side windows', then the English
    // edition's, and every 2x picture after all of them, touched only on a dense screen.
    const auto drawnLater = [](const Entry& entry) {
        return std::tuple(entry.scale, isTranslated(entry.name), !entry.name.startsWith(u"zelvo/"));
    };
    std::stable_sort(
        entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) { return drawnLater(a) < drawnLater(b); });
    qsizetype offset = 0;
    for (Entry& entry : entries) {
        entry.offset = offset;
        offset += (entry.stored.size() + Alignment - 1) / Alignment * Alignment;
    }

    QSaveFile pixelsFile(pixelsOut);
    if (!pixelsFile.open(QIODevice::WriteOnly))
        return fail("cannot create " + pixelsOut);
    for (const Entry& entry : entries) {
        const QByteArray padding(entry.offset - pixelsFile.pos(), '\0');
        pixelsFile.write(padding);
        pixelsFile.write(entry.stored);
    }
    if (!pixelsFile.commit())
        return fail("cannot write " + pixelsOut);

    QString source = QStringLiteral("// Made by zelvo_picture_pack from the PNGs under data/pictures at every build.\n"
                                    "#include \"windows/PictureTable.h\"\n\n"
                                    "// The pixels, aligned for any use of them, in the program's read-only data.\n"
                                    "asm(\".section .rodata\\n\"\n"
                                    "    \".balign %1\\n\"\n"
                                    "    \".globl zelvoPicturePixels\\n\"\n"
                                    "    \".hidden zelvoPicturePixels\\n\"\n"
                                    "    \"zelvoPicturePixels:\\n\"\n"
                                    "    \".incbin \\\"%2\\\"\\n\"\n"
                                    "    \".previous\\n\");\n"
                                    "extern \"C\" const unsigned char zelvoPicturePixels[];\n\n"
                                    "namespace zelvo::windows::pictures {\n\n"
                                    "const unsigned char* const pixelData = zelvoPicturePixels;\n\n"
                                    "namespace {\n"
                                    "const StoredPicture entries[%3] = {\n")
                         .arg(Alignment)
                         .arg(pixelsOut)
                         .arg(entries.size());
    for (const Entry& entry : entries)
        source
            += QStringLiteral("    {u\"%1\", %2, %3, %4, %5, QImage::%6, %7, %8},\n")
                   .arg(entry.name)
                   .arg(entry.scale)
                   .arg(entry.pixels.width())
                   .arg(entry.pixels.height())
                   .arg(entry.pixels.bytesPerLine())
                   .arg(entry.pixels.format() == QImage::Format_RGB32 ? "Format_RGB32" : "Format_ARGB32_Premultiplied")
                   .arg(entry.offset)
                   .arg(entry.packed ? entry.stored.size() : 0);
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
        std::fprintf(stderr, "usage: zelvo_picture_pack ROOT PIXELS_OUT SOURCE_OUT PNG...\n");
        return 2;
    }
    QStringList pngs;
    for (int i = 4; i < argc; ++i)
        pngs.append(QString::fromLocal8Bit(argv[i]));
    return pack(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), pngs)
        ? 0
        : 1;
}
