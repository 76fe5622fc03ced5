#pragma once

#include "engine/Board.h"

#include <QPixmap>
#include <QPointF>
#include <QVariantAnimation>
#include <QWidget>

#include <vector>

namespace zelvo::windows {

// The balls on their way between two ticks of the board, painted over the cells: a swap
// sliding, balls falling into place, a chain's "×2". The cells beneath stay exactly as the
// rules leave them at each tick; the layer only paints, and is hidden while nothing
// moves, so the board then looks as it would without it. It takes no pointer.
class MotionLayer : public QWidget {
    Q_OBJECT

public:
    // `background` is the window's face, which the layer lays over the places a moving
    // ball has left or not reached yet.
    MotionLayer(QWidget* window, QPixmap background);

    // A ball that now stands at `to`, seen moving there from `from`; all of one move go
    // together, the places they cover with them.
    struct Move {
        QPixmap ball;
        engine::Cell from;
        engine::Cell to;
    };
    // The balls move and then wait where they arrived until endMoves().
    void startMoves(std::vector<Move> moves);
    // The next tick shows the board as the rules left it.
    void endMoves();
    // A brief "×2" over the middle of `cells`, fading on its own.
    void showChain(const std::vector<engine::Cell>& cells);
    // Everything gone at once, the chain's sign too.
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateShown();
    // Where a ball of `cell` stands, in the layer's pixels; rows above the board too.
    QPointF placeOf(engine::Cell cell) const;

    QPixmap m_background;
    std::vector<Move> m_moves;
    QVariantAnimation m_moveProgress;
    QVariantAnimation m_chainFade;
    QPointF m_chainAt;
};

} // namespace zelvo::windows
