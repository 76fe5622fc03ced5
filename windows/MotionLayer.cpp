#include "windows/MotionLayer.h"

#include "engine/BoardGeometry.h"
#include "engine/Game.h"
#include "platform/DesignFont.h"

#include <QPainter>
#include <QPainterPath>

namespace zelvo::windows {

namespace geometry = engine::geometry;

namespace {

// A swap or a fall ends before the next tick of the removal cycle after the one that moved
// the balls: it takes this share of a tick, in hundredths, whatever the removal speed.
constexpr int MoveShareOfRemovalTick = 88;
constexpr int MoveMilliseconds = engine::tickInterval(engine::TimerName::DelTimer) * MoveShareOfRemovalTick / 100;
constexpr int ChainMilliseconds = 700;
constexpr int BoardPixels = geometry::Pitch * engine::BoardSize;

// A ball's picture carries the board's pink square around the ball; on its way across
// the gaps between the squares a ball takes only itself and its shadow along.
QPixmap ballAlone(const QPixmap& ball)
{
    // The rectangle and the ellipse share one path, whose default odd-even filling leaves out
    // their overlap, so only what lies outside the ellipse is cleared to transparent.
    QPixmap alone(ball.size());
    alone.setDevicePixelRatio(ball.devicePixelRatio());
    alone.fill(Qt::transparent);
    QPainter painter(&alone);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, ball);
    QPainterPath around;
    around.addRect(QRectF(0, 0, geometry::CellSize, geometry::CellSize));
    around.addEllipse(QRectF(1, 1, geometry::CellSize - 2, geometry::CellSize - 2));
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(around, Qt::black);
    return alone;
}

} // namespace

MotionLayer::MotionLayer(QWidget* window, QPixmap background)
    : QWidget(window)
    , m_background(std::move(background))
{
    setGeometry(geometry::BoardLeft, geometry::BoardTop, BoardPixels, BoardPixels);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    m_moveProgress.setStartValue(0.0);
    m_moveProgress.setEndValue(1.0);
    m_moveProgress.setDuration(MoveMilliseconds);
    m_moveProgress.setEasingCurve(QEasingCurve::InQuad);
    m_chainFade.setStartValue(1.0);
    m_chainFade.setEndValue(0.0);
    m_chainFade.setDuration(ChainMilliseconds);
    m_chainFade.setEasingCurve(QEasingCurve::InCubic);
    for (QVariantAnimation* animation : {&m_moveProgress, &m_chainFade}) {
        connect(animation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
        connect(animation, &QVariantAnimation::finished, this, &MotionLayer::updateShown);
    }
}

void MotionLayer::startMoves(std::vector<Move> moves)
{
    m_moves = std::move(moves);
    for (Move& move : m_moves)
        move.ball = ballAlone(move.ball);
    // start() does nothing on a running animation, so it is stopped first to begin again from 0.
    m_moveProgress.stop();
    m_moveProgress.start();
    updateShown();
    update();
}

void MotionLayer::endMoves()
{
    if (m_moves.empty())
        return;
    m_moves.clear();
    m_moveProgress.stop();
    updateShown();
    update();
}

void MotionLayer::showChain(const std::vector<engine::Cell>& cells)
{
    if (cells.empty())
        return;
    QPointF sum;
    for (const engine::Cell& cell : cells)
        sum += placeOf(cell);
    // Half a cell takes the mean of the top left corners to the middle: for three cells side by
    // side, the centre of the second.
    const qreal half = geometry::CellSize / 2.0;
    m_chainAt = sum / qreal(cells.size()) + QPointF(half, half);
    m_chainFade.stop();
    m_chainFade.start();
    updateShown();
    update();
}

void MotionLayer::clear()
{
    m_chainFade.stop();
    endMoves();
    // endMoves() returns early when there are no moves, and stop() before the end emits no
    // finished signal, so without this a lone sign would leave the layer shown.
    updateShown();
}

void MotionLayer::updateShown()
{
    setVisible(!m_moves.empty() || m_chainFade.state() == QAbstractAnimation::Running);
}

QPointF MotionLayer::placeOf(engine::Cell cell) const
{
    return QPointF(
        geometry::cellLeft(cell.column) - geometry::BoardLeft, geometry::cellTop(cell.row) - geometry::BoardTop);
}

void MotionLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF ballSize(geometry::CellSize, geometry::CellSize);
    // The places the balls are moving to hold them already: the face hides them until
    // the balls arrive there.
    const qreal density = m_background.devicePixelRatio();
    for (const Move& move : m_moves) {
        const QRectF place(placeOf(move.to), ballSize);
        const QRectF onFace = place.translated(pos());
        painter.drawPixmap(place, m_background, QRectF(onFace.topLeft() * density, onFace.size() * density));
    }
    const qreal progress = m_moveProgress.currentValue().toReal();
    for (const Move& move : m_moves) {
        const QPointF from = placeOf(move.from);
        const QPointF at = from + (placeOf(move.to) - from) * progress;
        painter.drawPixmap(QRectF(at, ballSize), move.ball, QRectF(move.ball.rect()));
    }

    if (m_chainFade.state() != QAbstractAnimation::Running)
        return;
    const qreal fade = m_chainFade.currentValue().toReal();
    const QFont font = platform::designFont(QStringLiteral("Verdana"), 30, true);
    QPainterPath sign;
    sign.addText(0, 0, font, QStringLiteral("×2"));
    const QRectF bounds = sign.boundingRect();
    // It rises a little as it fades.
    const QPointF centre = m_chainAt - QPointF(0, 12 * (1 - fade));
    painter.translate(centre - bounds.center());
    painter.setOpacity(fade);
    painter.setPen(QPen(QColor(255, 255, 255), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(sign);
    painter.fillPath(sign, QColor(0, 128, 192));
}

} // namespace zelvo::windows
