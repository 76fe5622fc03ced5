#include "IconArt.h"

#include "Balls.h"
#include "PaintKit.h"
#include "PictureSet.h"

#include <algorithm>

namespace zelvo::tools {

QImage drawIcon(int size, int scale)
{
    // Drawn on a 32-pixel grid and scaled, so every size shows the same picture;
    // only the rim keeps at least one pixel, or the small sizes lose their edge.
    const qreal grid = size / 32.0;
    QImage image = kit::blank(QSize(size, size), Qt::transparent, scale);
    QPainter painter(&image);
    kit::prepare(painter);
    painter.scale(grid, grid);
    const qreal rim = std::max(1.5, 1.0 / grid);
    kit::drawRoundedPanel(painter, QRectF(0, 0, 32, 32), 7, {kit::PanelTop, kit::PanelBottom}, kit::LilacDark, rim);
    kit::drawShadedBall(painter, QPointF(10.5, 21), 7, balls::colour(3));
    kit::drawShadedBall(painter, QPointF(21.5, 21), 7, balls::colour(2));
    kit::drawShadedBall(painter, QPointF(16, 11), 7, balls::colour(0));
    return image;
}

void drawThemeIcons(PictureSet& pictures)
{
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        pictures.put(QStringLiteral("icons/hicolor/%1x%1/apps/org.zelvo.Zelvo.png").arg(size), drawIcon(size, 1));
}

} // namespace zelvo::tools
