#include "HelpArt.h"
#include "Balls.h"
#include "Critters.h"
#include "LayoutPoints.h"
#include "PaintKit.h"
#include "PictureSet.h"
#include "SideWindowArt.h"
#include "WindowArt.h"
#include "windows/KeyTable.h"
#include "windows/WindowTexts.h"
#include "windows/layout/SideWindowLayouts.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace zelvo::tools {

namespace {

namespace layout = windows::layout;

// One column more than the window: it is never seen.
constexpr QSize WindowSize(layout::HelpWindowWidth + 1, layout::HelpWindowHeight);
const QString Dir = QStringLiteral("pictures/help/");
const QRect Turtle(placeOf(layout::HelpWindow, "Tartila01"), QSize(90, 45));

constexpr qreal RulesFont = 10;
constexpr qreal KeysFont = 10;

void drawRules(QPainter& painter, const QRectF& box)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(kit::font(RulesFont, false, true));
    QTextOption option(Qt::AlignJustify);
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setTextWidth(box.width());

    QString html;
    QString lastParagraph;
    for (const std::string_view paragraph : windows::texts::HelpRules) {
        lastParagraph = kit::translated(paragraph);
        html += QStringLiteral("<p style=\"margin-top:0px; margin-bottom:3px\">%1</p>")
                    .arg(lastParagraph.toHtmlEscaped());
    }
    document.setHtml(html);
    // A word longer than the width widens the document; too many lines lengthen it.
    kit::requireFit(lastParagraph, document.size(), box.size());

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, kit::Ink);
    painter.save();
    painter.translate(box.topLeft());
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

// The keys in bold, each entry on a row of its own and every action starting at one
// column, so that the list reads down as a screen reader reads it. Rows past the room of
// the box overflow it.
void drawKeys(QPainter& painter, const QRectF& box, const help::KeyRows& rows)
{
    const QFont bold = kit::font(KeysFont, true, true);
    const QFont plain = kit::font(KeysFont, false, true);
    const QFontMetricsF boldMetrics(bold), plainMetrics(plain);
    const qreal gap = 5;

    qreal keyWidth = 0;
    for (const help::Key& row : rows)
        keyWidth = std::max(keyWidth, boldMetrics.horizontalAdvance(row.keys));
    const qreal actionLeft = box.left() + keyWidth + gap;
    const qreal pitch = layout::HelpKeyRowPitch;
    // Each row's letters stand in the middle of its pitch.
    const qreal baselineInRow = (pitch + boldMetrics.ascent() - boldMetrics.descent()) / 2;
    for (int index = 0; index < int(rows.size()); ++index) {
        const help::Key& row = rows[index];
        const qreal top = box.top() + index * pitch;
        kit::requireFit(row.keys + u' ' + row.action,
            QSizeF(actionLeft + plainMetrics.horizontalAdvance(row.action) - box.left(), top + pitch - box.top()),
            box.size());
        const qreal baseline = top + baselineInRow;
        painter.setFont(bold);
        painter.setPen(kit::Violet.darker(130));
        painter.drawText(QPointF(box.left(), baseline), row.keys);
        painter.setFont(plain);
        painter.setPen(kit::Ink);
        painter.drawText(QPointF(actionLeft, baseline), row.action);
    }
}

QImage drawBare(int scale)
{
    const QColor bandTop(0xB8, 0x80, 0xF0), bandBottom(0x74, 0x38, 0xBC);
    return kit::sideWindowFace(WindowSize, scale, layout::HelpWindowBandBottom, {bandTop, bandBottom},
        QCoreApplication::translate("Zelvo", "Правила"), [&](QPainter& painter) {
            kit::drawBouncyText(painter, QRectF(14, 26, 130, 30), QCoreApplication::translate("Zelvo", "помощь!"), 25,
                {kit::Violet}, 6);
            kit::drawBouncyText(painter, QRectF(14, 54, 130, 26), QStringLiteral("sos!!"), 22, {kit::Violet}, 6);
            help::drawRulesAndKeys(painter, help::keyRows());
            kit::drawBallRow(
                painter, QPointF(28, layout::HelpFootTop + 7.5), 13, 17, 4.5, balls::colour(3), balls::colour(2));
        });
}

} // namespace

namespace help {

KeyRows keyRows()
{
    KeyRows rows;
    for (const windows::HelpKeyRow& row : windows::helpKeyRows())
        rows.push_back({kit::translated(row.keys), kit::translated(row.action)});
    return rows;
}

void drawRulesAndKeys(QPainter& painter, const KeyRows& rows)
{
    const QRectF rules = QRectF(rectOf(layout::HelpRulesBox));
    const QRectF keys = QRectF(rectOf(layout::HelpKeysBox));
    drawRules(painter, rules);
    // Dots part the rules from the keys, as they part the main window's rows.
    const qreal dots = (rules.bottom() + keys.top()) / 2;
    kit::drawDots(
        painter, QPointF(keys.left() + 4, dots), QPointF(keys.right() - 4, dots), 7, 1.2, QColor(0xB0, 0x88, 0xE0));
    drawKeys(painter, keys, rows);
}

} // namespace help

void drawHelpWindow(PictureSet& pictures, int scale)
{
    QImage bare;
    // Hidden on a click, the turtle uncovers itself with its head dipped.
    const auto drawWithTurtle = [&] {
        bare = drawBare(scale);
        QImage withTurtle = bare;
        QPainter painter(&withTurtle);
        kit::prepare(painter);
        critters::drawTurtle(painter, Turtle, false);
        painter.end();
        return withTurtle;
    };
    putSideWindow(pictures, drawWithTurtle,
        {Dir, QStringLiteral("FON"), QRect(placeOf(layout::HelpWindow, "Image3"), GoHomeSize), QStringLiteral("Image3"),
            QStringLiteral("Image4"), QRect(placeOf(layout::HelpWindow, "Image7"), CloseSize), QStringLiteral("Image7"),
            QStringLiteral("Image8"), kit::Yellow, kit::Red});
    pictures.putOver(Dir + QStringLiteral("Tartila01.png"), bare, Turtle,
        [](QPainter& p, const QRectF& r) { critters::drawTurtle(p, r, true); });
}

} // namespace zelvo::tools
