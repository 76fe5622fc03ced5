/*
 * Checks the outline taken from a picture drawn at one or two device pixels to a logical one. Each
 * case paints an opaque square on a clear or an opaque ground, then compares the resulting mask,
 * as a region, with the square in logical pixels.
 */
#include "platform/PictureOutline.h"

#include <QBitmap>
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
        // Without an alpha channel there is nothing to cut away: no outline.
        {1, false, QRect()},
        {2, false, QRect()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", transparent sides " << c.transparentSides);
        QImage image(QSize(40, 30) * c.scale, c.transparentSides ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // Set before the painter opens, so that its rectangle is in logical pixels: at scale 2 it
        // fills device columns 10 to 69.
        image.setDevicePixelRatio(c.scale);
        image.fill(c.transparentSides ? Qt::transparent : Qt::black);
        QPainter painter(&image);
        painter.fillRect(QRect(5, 0, 30, 30), Qt::darkGreen);
        painter.end();

        const QImage outline = pictureOutline(image);
        EXPECT_EQ(outline.isNull(), c.outline.isNull());
        if (!outline.isNull()) {
            EXPECT_EQ(outline.size(), QSize(40, 30));
            EXPECT_EQ(QRegion(QBitmap::fromImage(outline)), QRegion(c.outline));
        }
    }
}

} // namespace
} // namespace zelvo::platform
