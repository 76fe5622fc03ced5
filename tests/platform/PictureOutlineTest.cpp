/*
 * Checks that a picture's outline covers its opaque pixels and is measured in logical pixels,
 * whatever the picture's pixel density.
 */
#include "platform/PictureOutline.h"

#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

namespace zelvo::platform {
namespace {

TEST(PictureOutline, IsThePicturesOpaquePartInLogicalPixelsAtAnyDensity)
{
    const struct {
        int scale;
        bool transparentSides;
        QRect outline;
    } cases[] = {
        {1, true, QRect(5, 0, 30, 30)},
        {2, true, QRect(5, 0, 30, 30)},
        // Without an alpha channel there is nothing to cut away.
        {1, false, QRect(0, 0, 40, 30)},
        {2, false, QRect(0, 0, 40, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", transparent sides " << c.transparentSides);
        QImage image(QSize(40, 30) * c.scale, c.transparentSides ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // Must be set before painting starts: at scale 2 the image has 80 by 60 pixels, but the
        // painter then works in 40 by 30 logical ones, so the same rectangle serves both scales.
        image.setDevicePixelRatio(c.scale);
        image.fill(c.transparentSides ? Qt::transparent : Qt::black);
        QPainter painter(&image);
        painter.fillRect(QRect(5, 0, 30, 30), Qt::darkGreen);
        painter.end();

        const QRegion outline(pictureOutline(QPixmap::fromImage(image)));
        EXPECT_EQ(outline, QRegion(c.outline));
    }
}

} // namespace
} // namespace zelvo::platform
