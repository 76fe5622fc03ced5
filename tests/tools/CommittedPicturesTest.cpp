#include "QtPrinters.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace zelvo::tools {
namespace {

// The tool draws premultiplied by alpha, and a PNG keeps colours straight, so the save
// divides each translucent pixel by its alpha. Qt divides with the processor's approximate
// reciprocal (_mm_rcp_ps, refined once), and where the exact quotient is a half (the green
// 61 of a rim pixel of alpha 170 is 61 * 255 / 170 = 91.5) the last bit of that reciprocal,
// which differs between processors, rounds it up on one machine and down on another. So a
// translucent pixel whose colour lies on such a half may come out one level apart; only the
// icons and the keyboard cursor have translucent pixels, and the most of them on a half
// in one picture is 36 (imCursor.png). Any real change to a picture moves more pixels, or
// further.
constexpr int MaxChannelDifference = 1;
constexpr int MaxDifferingPixels = 48;

// Empty when the drawn picture is the committed one within the tolerance; else how not.
QString mismatch(const QImage& committed, const QImage& drawn)
{
    if (committed.size() != drawn.size())
        return QStringLiteral("%1 x %2 committed, %3 x %4 drawn")
            .arg(committed.width())
            .arg(committed.height())
            .arg(drawn.width())
            .arg(drawn.height());
    const QImage a = committed.convertToFormat(QImage::Format_ARGB32);
    const QImage b = drawn.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = lineA[x];
            const QRgb q = lineB[x];
            if (p == q)
                continue;
            ++differing;
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    if (differing <= MaxDifferingPixels && largest <= MaxChannelDifference)
        return {};
    return QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest);
}

TEST(PictureTolerance, AllowsAFewPixelsALevelApartAndNothingMore)
{
    const QImage committed = [] {
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(qRgba(138, 92, 192, 170));
        return image;
    }();
    // Changes `count` pixels of the picture, each by `by` in its blue.
    const auto changed = [&](int count, int by) {
        QImage image = committed;
        for (int i = 0; i < count; ++i)
            image.setPixel(i % 64, i / 64, qRgba(138, 92, 192 + by, 170));
        return image;
    };
    const struct {
        const char* what;
        QImage drawn;
        bool passes;
    } cases[] = {
        {"the same", committed, true},
        {"the most pixels a level apart", changed(MaxDifferingPixels, 1), true},
        {"one pixel more a level apart", changed(MaxDifferingPixels + 1, 1), false},
        {"one pixel two levels apart", changed(1, 2), false},
        {"a level apart, darker", changed(3, -1), true},
        {"another size", committed.copy(0, 0, 64, 63), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mismatch(committed, c.drawn).isEmpty(), c.passes) << c.what;
}

// Every PNG under the data folder, by its path there.
QStringList pngsUnder(const QString& root)
{
    QStringList pngs;
    for (QDirIterator it(root, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        pngs << QDir(root).relativeFilePath(it.next());
    pngs.sort();
    return pngs;
}

// A picture changed in the tool, or one committed by hand, is a picture the next
// regeneration silently changes: the committed ones must be what the tool draws now, at
// both scales, in both editions, the icons too (sh tools/generate.sh redraws them).
TEST(CommittedPictures, AreWhatTheArtToolDraws)
{
    const QTemporaryDir drawn;
    ASSERT_TRUE(drawn.isValid());
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(ZELVO_ARTGEN), {drawn.path()});
    ASSERT_TRUE(tool.waitForFinished(-1));
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    const QString committedRoot = QStringLiteral(ZELVO_DATA_DIR);
    const QStringList committed = pngsUnder(committedRoot);
    const QStringList made = pngsUnder(drawn.path());
    ASSERT_FALSE(made.isEmpty());
    const auto missingFrom = [](const QStringList& pngs, const QStringList& others) {
        QStringList missing;
        std::copy_if(pngs.begin(), pngs.end(), std::back_inserter(missing),
            [&](const QString& png) { return !others.contains(png); });
        return missing;
    };
    EXPECT_EQ(missingFrom(committed, made), QStringList()) << "committed, but the tool draws no such picture";
    EXPECT_EQ(missingFrom(made, committed), QStringList()) << "drawn, but not committed";
    for (const QString& png : committed) {
        if (!made.contains(png))
            continue;
        SCOPED_TRACE(png.toStdString());
        EXPECT_EQ(mismatch(QImage(committedRoot + u'/' + png), QImage(drawn.filePath(png))), QString())
            << "the committed picture is not what the tool draws: sh tools/generate.sh";
    }
}

} // namespace
} // namespace zelvo::tools
