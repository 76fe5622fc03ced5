/*
 * Paints the help window: the rules as justified text, a dotted line, and the key table below. The
 * rules come first because their height decides where the dots and keys begin. keyRows gathers the
 * key texts from the game's table, and drawRulesAndKeys shares one box between drawRules and
 * drawKeys, which both report words that do not fit through kit::requireFit. drawHelpWindow builds
 * the background with one turtle and then a separate picture of another to lie over it.
 */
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
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace zelvo::tools {

namespace {

namespace layout = windows::layout;

// One column more than the window: it is never seen.
constexpr QSize WindowSize(layout::HelpWindowWidth + 1, layout::HelpWindowHeight);
const QString Dir = QStringLiteral("pictures/help/");
const QRect Turtle(placeOf(layout::HelpWindow, "Tartila01"), QSize(90, 45));

constexpr qreal RulesFont = 10;
constexpr qreal KeysFont = 10;

// Returns the height the rules took.
qreal drawRules(QPainter& painter, const QRectF& box)
{
    QTextDocument document;
    // A text document has a margin by default; without it the text starts at the box's corner and
    // document.size() can be compared with the box directly.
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
        // Escaped, so that a < or & in a translation shows as itself and is not read as markup.
        html += QStringLiteral("<p style=\"margin-bottom:4px\">%1</p>").arg(lastParagraph.toHtmlEscaped());
    }
    document.setHtml(html);
    // A word longer than the width widens the document; too many lines lengthen it.
    kit::requireFit(lastParagraph, document.size(), box.size());

    // The text's colour comes from the palette in this context, not from the painter's pen.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, kit::Ink);
    painter.save();
    // The layout draws from (0, 0), so the painter itself is moved to the box.
    painter.translate(box.topLeft());
    document.documentLayout()->draw(&painter, context);
    painter.restore();
    return document.size().height();
}

// The keys in bold, each action after its key; the actions of one column
// start at one line, so the table reads down as well as across.
void drawKeys(QPainter& painter, const QRectF& box, const help::KeyRows& rows)
{
    const QFont bold = kit::font(KeysFont, true, true);
    const QFont plain = kit::font(KeysFont, false, true);
    const QFontMetricsF boldMetrics(bold), plainMetrics(plain);
    const qreal gap = 5;

    qreal keyWidth[2] = {0, 0};
    qreal actionWidth[2] = {0, 0};
    for (const auto& row : rows)
        if (row.size() == 2)
            for (int column = 0; column < 2; ++column) {
                // Only rows of two entries set the column widths; a row standing alone may be
                // wider without pushing the second column aside.
                keyWidth[column] = std::max(keyWidth[column], boldMetrics.horizontalAdvance(row[column].keys));
                actionWidth[column] = std::max(actionWidth[column], plainMetrics.horizontalAdvance(row[column].action));
            }
    // The second column stands halfway between the end of the first and the
    // right edge, so the columns keep apart.
    const qreal firstEnd = box.left() + keyWidth[0] + gap + actionWidth[0];
    const qreal secondWidth = keyWidth[1] + gap + actionWidth[1];
    // With a box from 16 to 244, keys 30 and 40 wide and actions 60 and 50, the first column ends
    // at 111 and the second needs 95; the 38 left over are halved, so it starts at 130. If the
    // columns are too wide together, the remainder is negative and the second one passes the right
    // edge, which the check below measures.
    const qreal columnLeft[2] = {box.left(), firstEnd + (box.right() - firstEnd - secondWidth) / 2};

    const qreal lineHeight = std::max(boldMetrics.lineSpacing(), plainMetrics.lineSpacing());
    const qreal descent = std::max(boldMetrics.descent(), plainMetrics.descent());
    qreal baseline = box.top() + boldMetrics.ascent();
    for (const auto& row : rows) {
        // Each row is measured before it is drawn.
        QStringList words;
        qreal actionLeft[2] = {0, 0};
        qreal right = box.left();
        for (int column = 0; column < int(row.size()); ++column) {
            const help::Key& key = row[column];
            const qreal keyEnd = columnLeft[column] + boldMetrics.horizontalAdvance(key.keys);
            // A key wider than its column, possible in a row that did not count for the widths,
            // pushes its own action right instead of running into it.
            actionLeft[column] = std::max(columnLeft[column] + keyWidth[column], keyEnd) + gap;
            right = actionLeft[column] + plainMetrics.horizontalAdvance(key.action);
            words << key.keys + u' ' + key.action;
        }
        // The height is counted from the top of the box down to this row's descenders, so the
        // first row to pass the bottom is the one reported.
        kit::requireFit(
            words.join(QStringLiteral("  ")), QSizeF(right - box.left(), baseline + descent - box.top()), box.size());
        painter.save();
        for (int column = 0; column < int(row.size()); ++column) {
            painter.setFont(bold);
            painter.setPen(kit::Violet.darker(130));
            painter.drawText(QPointF(columnLeft[column], baseline), row[column].keys);
            painter.setFont(plain);
            painter.setPen(kit::Ink);
            painter.drawText(QPointF(actionLeft[column], baseline), row[column].action);
        }
        painter.restore();
        baseline += lineHeight;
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
            kit::drawBallRow(painter, QPointF(28, 302.5), 13, 17, 4.5, balls::colour(3), balls::colour(2));
        });
}

} // namespace

namespace help {

KeyRows keyRows()
{
    KeyRows rows;
    for (const windows::KeyEntry& entry : windows::KeyTable) {
        if (!entry.helpSpot.drawn())
            continue;
        const auto [row, column] = entry.helpSpot;
        // Grown as needed, so the table's entries may come in any order; a row that no entry fills
        // stays empty and still takes a line in drawKeys.
        if (int(rows.size()) <= row)
            rows.resize(row + 1);
        if (int(rows[row].size()) <= column)
            rows[row].resize(column + 1);
        rows[row][column] = {kit::translated(entry.russian.keys), kit::translated(entry.russian.action)};
    }
    // A row of one entry, so it has no part in the column widths.
    rows.push_back(
        {{QString::fromStdString(windows::preferenceKeys()), kit::translated(windows::PreferenceKeysAction)}});
    return rows;
}

void drawRulesAndKeys(QPainter& painter, const KeyRows& rows)
{
    // Above the balls at the foot of the panel.
    const QRectF box(16, 86, 228, 209);
    const qreal rules = drawRules(painter, box);
    // Dots part the rules from the keys, as they part the main window's rows.
    const qreal dots = box.top() + rules + 2;
    kit::drawDots(
        painter, QPointF(box.left() + 4, dots), QPointF(box.right() - 4, dots), 7, 1.2, QColor(0xB0, 0x88, 0xE0));
    // The keys get whatever the rules leave: with rules 120 high the dots lie at y 208, and the
    // keys' box starts at 213 and is 82 high, down to the same bottom at 295.
    drawKeys(painter, QRectF(box.left(), dots + 5, box.width(), box.bottom() - dots - 5), rows);
}

} // namespace help

void drawHelpWindow(PictureSet& pictures, int scale)
{
    // Null until drawWithTurtle has run, so putOver, which needs it, has to come after
    // putSideWindow.
    QImage bare;
    // Hidden on a click, the turtle uncovers itself with its head dipped.
    const auto drawWithTurtle = [&] {
        bare = drawBare(scale);
        // The copy shares its pixels only until it is painted on, so bare stays without a turtle.
        QImage withTurtle = bare;
        QPainter painter(&withTurtle);
        kit::prepare(painter);
        critters::drawTurtle(painter, Turtle, false);
        // Ended by hand, so that painting is over before the image is handed back.
        painter.end();
        return withTurtle;
    };
    putSideWindow(pictures, drawWithTurtle,
        {Dir, QStringLiteral("FON"), QRect(placeOf(layout::HelpWindow, "Image3"), GoHomeSize), QStringLiteral("Image3"),
            QStringLiteral("Image4"), QRect(placeOf(layout::HelpWindow, "Image7"), CloseSize), QStringLiteral("Image7"),
            QStringLiteral("Image8"), kit::Yellow, kit::Red});
    // Painted over bare and not over the finished background, or the dipped head would show
    // beneath the raised one.
    pictures.putOver(Dir + QStringLiteral("Tartila01.png"), bare, Turtle,
        [](QPainter& p, const QRectF& r) { critters::drawTurtle(p, r, true); });
}

} // namespace zelvo::tools
