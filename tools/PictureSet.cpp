/*
 * Keeps finished images in one map from output path to picture, where the image's own pixel ratio
 * decides whether its key carries the @2x mark. The other ways of putting a picture end in the
 * overload that takes an image, which is where the ratio is checked. The filled set can then be
 * read by path and scale, take in another language's pictures, be checked for complete pairs and
 * be written out. The check belongs before the writing, because writeAll looks at no sizes and
 * deletes PNGs the map does not hold.
 */
#include "PictureSet.h"

#include "PaintKit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

namespace zelvo::tools {

namespace {

constexpr int Sharp = 2;

// "pictures/zelvo/FON.png" at scale 2 is "pictures/zelvo/FON@2x.png".
QString scaledPath(const QString& path, int scale)
{
    if (scale == 1)
        return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

// "pictures/zelvo/FON@2x.png" drawn at scale 2 is "pictures/zelvo/FON.png".
QString plainPath(const QString& path, int scale)
{
    if (scale == 1)
        return path;
    const QString suffix = QStringLiteral("@%1x").arg(scale);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot - suffix.size()) + path.mid(dot);
}

const QString Pictures = QStringLiteral("pictures/");

// Only whole ratios have a name; an image of any other would be a slip.
int scaleOf(const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    const int scale = qRound(ratio);
    // A ratio of 1.5 rounds to 2 and is refused for being 0.5 off; 0.4 rounds to 0 and fails the
    // first test.
    if (scale < 1 || std::abs(ratio - scale) > 1e-9)
        throw std::invalid_argument("a picture at a device pixel ratio of " + std::to_string(ratio));
    return scale;
}

} // namespace

void PictureSet::put(const QString& path, const QImage& image)
{
    m_images[scaledPath(path, scaleOf(image))] = image;
}

// The image is stored only once draw() has returned, so a throw leaves this path as it was. The
// message names the plain path, since the scale is known only from the finished image.
void PictureSet::put(const QString& path, const std::function<QImage()>& draw)
{
    QImage image;
    try {
        image = draw();
    } catch (const kit::TextOverflow& overflow) {
        throw kit::TextOverflow(path.toStdString() + ": " + overflow.what());
    }
    put(path, image);
}

void PictureSet::putOver(const QString& path, const QImage& background, const QRect& rect,
    const std::function<void(QPainter&, const QRectF&)>& draw)
{
    put(path, [&] { return kit::paintOver(background, rect, draw); });
}

// The reference points into the map, whose entries do not move when others are added, so it stays
// valid while further pictures are put. Putting the same path and scale again changes the image
// behind it.
const QImage& PictureSet::get(const QString& path, int scale) const
{
    const auto it = m_images.find(scaledPath(path, scale));
    if (it == m_images.end())
        throw std::out_of_range("no picture " + scaledPath(path, scale).toStdString());
    return it->second;
}

QStringList PictureSet::scaleProblems() const
{
    QStringList problems;
    // This pass starts from the ordinary pictures and looks for their twins; the one below goes
    // the other way.
    for (const auto& [path, image] : m_images) {
        const int scale = scaleOf(image);
        if (scale == 1) {
            if (!path.startsWith(QLatin1String("pictures/")))
                continue;
            const auto twin = m_images.find(scaledPath(path, Sharp));
            if (twin == m_images.end()) {
                problems << QStringLiteral("%1 has no twin at %2x").arg(path).arg(Sharp);
                continue;
            }
            const QImage& sharp = twin->second;
            // size() counts real pixels whatever the ratio, so a 93 x 36 picture needs a twin of
            // 186 x 72.
            if (sharp.size() != image.size() * Sharp)
                problems << QStringLiteral("%1 is %2 x %3, not twice the %4 x %5 of %6")
                                .arg(twin->first)
                                .arg(sharp.width())
                                .arg(sharp.height())
                                .arg(image.width())
                                .arg(image.height())
                                .arg(path);
        } else if (scale != Sharp || !path.startsWith(QLatin1String("pictures/"))) {
            problems << QStringLiteral("%1 is drawn at %2x, which no screen here asks for").arg(path).arg(scale);
        }
    }
    // A sharp picture whose ordinary twin is missing would never be found.
    for (const auto& [path, image] : m_images) {
        const int scale = scaleOf(image);
        if (scale == 1)
            continue;
        const QString plain = plainPath(path, scale);
        if (!m_images.contains(plain))
            problems << QStringLiteral("%1 has no ordinary twin %2").arg(path, plain);
    }
    return problems;
}

void PictureSet::putEdition(const PictureSet& edition, const QString& language)
{
    std::set<QString> worded;
    for (const auto& [path, image] : edition.m_images) {
        const auto own = m_images.find(path);
        if (path.startsWith(Pictures) && (own == m_images.end() || own->second != image))
            worded.insert(plainPath(path, scaleOf(image)));
    }
    for (const auto& [path, image] : edition.m_images)
        if (worded.contains(plainPath(path, scaleOf(image))))
            m_images[Pictures + language + u'/' + path.mid(Pictures.size())] = image;
}

bool PictureSet::writeAll(const QString& dataDir) const
{
    const QDir root(dataDir);
    // Keys are relative to the data folder, so they compare directly with relativeFilePath(). PNGs
    // outside pictures/ are not touched.
    for (QDirIterator it(root.filePath(Pictures), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString file = it.next();
        if (!m_images.contains(root.relativeFilePath(file)) && !QFile::remove(file))
            return false;
    }
    // The first failure ends the run, with earlier removals and writes already done.
    for (const auto& [path, image] : m_images) {
        const QString file = root.filePath(path);
        if (!QDir().mkpath(QFileInfo(file).path()) || !image.save(file, "PNG"))
            return false;
    }

    return true;
}

} // namespace zelvo::tools
