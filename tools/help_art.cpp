/*
 * Paints the rules window and its turtle in two poses. drawBare makes the face with the headings,
 * the rules and a row of balls, but no turtle. drawHelpWindow uses that image twice: a copy with
 * the turtle becomes the background and the source of the buttons, while the other pose is painted
 * over the bare face and stored by itself.
 */
#include "balls.h"
#include "critters.h"
#include "paint_kit.h"
#include "picture_set.h"
#include "side_window.h"
#include "windows.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

namespace {

const QString kDir = QStringLiteral("pictures/help/");
constexpr QSize kSize(260, 369);
constexpr int kBandBottom = 18;
const QRect kTurtle(152, 32, 90, 45);
const QColor kBandTop(0xB8, 0x80, 0xF0), kBandBottomColour(0x74, 0x38, 0xBC);

const QString kRules[] = {
    QStringLiteral("Цель игры — набрать как можно больше очков."),
    QStringLiteral("Перед вами поле, полное разноцветных шариков. Щёлкните по шарику, а затем "
                   "по соседнему: они поменяются местами, если после этого в ряд или в столбец "
                   "встанут не меньше трёх шариков одного цвета."),
    QStringLiteral("Такой ряд исчезает, шарики сверху падают на его место, а вы получаете очки и "
                   "лишние секунды. Игра идёт, пока ещё можно собрать ряд и пока не вышло время."),
};

// Lets a QTextDocument wrap and justify the paragraphs. Only the corner and the width of box
// count: nothing clips or shrinks the text to its height, so longer rules would run on past 286
// towards the balls at 296.
void drawRules(QPainter& painter, const QRectF& box)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(Kit::font(11, false, true));
    QTextOption option(Qt::AlignJustify);
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setTextWidth(box.width());

    QString html;
    for (const QString& paragraph : kRules)
        html += QStringLiteral("<p style=\"margin-bottom:5px\">%1</p>").arg(paragraph.toHtmlEscaped());
    document.setHtml(html);

    QAbstractTextDocumentLayout::PaintContext context;
    // The layout takes its text colour from this palette, not from the painter's pen.
    context.palette.setColor(QPalette::Text, Kit::kInk);
    painter.save();
    // The layout draws from the origin, so the painter is moved to the box.
    painter.translate(box.topLeft());
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

QImage drawBare()
{
    return Kit::sideWindowFace(
        kSize, kBandBottom, {kBandTop, kBandBottomColour}, QStringLiteral("Правила"), [&](QPainter& painter) {
            Kit::drawBouncyText(painter, QRectF(14, 26, 130, 30), QStringLiteral("помощь!"), 25, {Kit::kViolet}, 6);
            Kit::drawBouncyText(painter, QRectF(14, 54, 130, 26), QStringLiteral("sos!!"), 22, {Kit::kViolet}, 6);
            drawRules(painter, QRectF(16, 86, 228, 200));
            Kit::drawBallRow(painter, QPointF(28, 296), 13, 17, 5.5, Balls::colour(3), Balls::colour(2));
        });
}

} // namespace

void drawHelpWindow(PictureSet& pictures)
{
    // Must stay without a turtle: the second pose is painted over it, and the first would show
    // through.
    const QImage bare = drawBare();

    // Hidden on a click, the turtle uncovers itself with its head dipped.
    QImage withTurtle = bare;
    {
        // The inner block ends this painter before the image is passed on.
        QPainter painter(&withTurtle);
        Kit::prepare(painter);
        Critters::drawTurtle(painter, kTurtle, false);
    }
    putSideWindow(pictures, withTurtle,
        {kDir, QStringLiteral("FON"), QRect(88, 312, 93, 36), QStringLiteral("Image3"), QStringLiteral("Image4"),
            QRect(223, 3, 14, 15), QStringLiteral("Image7"), QStringLiteral("Image8"), Kit::kYellow, Kit::kRed});
    pictures.put(kDir + QStringLiteral("Tartila01.png"),
        Kit::paintOver(bare, kTurtle, [](QPainter& p, const QRectF& r) { Critters::drawTurtle(p, r, true); }));
}
