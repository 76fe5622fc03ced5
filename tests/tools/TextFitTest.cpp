#include "platform/Language.h"
#include "tools/HelpArt.h"
#include "tools/PaintKit.h"
#include "tools/PictureSet.h"
#include "windows/layout/SideWindowLayouts.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zelvo::tools {
namespace {

// What the overflow that draw() ends in says; empty when it draws to the end.
std::string overflowOf(const std::function<void(QPainter&)>& draw)
{
    QImage image = kit::blank(QSize(300, 400), Qt::white, 1);
    QPainter painter(&image);
    try {
        draw(painter);
    } catch (const kit::TextOverflow& overflow) {
        return overflow.what();
    }
    return {};
}

TEST(TextFit, FitFontShrinksToTheWidthDownToTheSmallestLegibleSize)
{
    const QString text = QStringLiteral("НОВАЯ ИГРА");
    const QFont font = kit::font(13);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    EXPECT_EQ(kit::fitFont(font, text, width).pixelSize(), 13) << "a text that fits keeps its size";
    const QFont shrunk = kit::fitFont(font, text, width * 0.7);
    EXPECT_LT(shrunk.pixelSize(), 13);
    EXPECT_LE(QFontMetricsF(shrunk).horizontalAdvance(text), width * 0.7);
    try {
        kit::fitFont(font, text, width / 4);
        ADD_FAILURE() << "a text too wide at the smallest size overflows";
    } catch (const kit::TextOverflow& overflow) {
        EXPECT_NE(std::string(overflow.what()).find(text.toStdString()), std::string::npos) << overflow.what();
    }
}

TEST(TextFit, DrawnTextOverflowsABoxTooNarrowOrTooLow)
{
    const QString text = QStringLiteral("ДОМОЙ");
    const QFont font = kit::font(15);
    const QSizeF size = kit::textSize(font, text);
    const struct {
        const char* what;
        QSizeF box;
        bool overflows;
    } cases[] = {
        {"its own size", size, false},
        {"a roomy box", size * 2, false},
        {"a pixel too narrow", size - QSizeF(1, 0), true},
        {"a pixel too low", size - QSizeF(0, 1), true},
    };
    for (const auto& c : cases) {
        const std::string overflow = overflowOf([&](QPainter& painter) {
            kit::drawText(painter, QRectF(QPointF(10, 10), c.box), text, font, {Qt::black});
        });
        EXPECT_EQ(!overflow.empty(), c.overflows) << c.what << ": " << overflow;
    }
    // Bouncy lettering takes the room of its letters set straight.
    for (const int pixels : {15, 30}) {
        const std::string overflow = overflowOf([&](QPainter& painter) {
            kit::drawBouncyText(painter, QRectF(QPointF(10, 10), size), text, pixels, {kit::Pink}, 5);
        });
        EXPECT_EQ(!overflow.empty(), pixels == 30) << "bouncy lettering at " << pixels << ": " << overflow;
    }
}

// The help's words fill their boxes: the key rows of either edition fit with room to
// spare, rows fit up to the room the layout gives the keys, and a row past that room, or
// one too wide, is an error of the tool rather than words painted under the balls.
TEST(HelpPicture, TheKeyRowsFitUpToTheirRoomAndNoFurther)
{
    const auto overflowOfRows = [](const help::KeyRows& rows) {
        return overflowOf([&](QPainter& painter) { help::drawRulesAndKeys(painter, rows); });
    };
    for (const storage::Edition edition : {storage::Edition::Russian, storage::Edition::English}) {
        SCOPED_TRACE(int(edition));
        const auto texts = platform::installGameTexts(edition);
        const help::KeyRows rows = help::keyRows();
        EXPECT_EQ(overflowOfRows(rows), "");
        EXPECT_LT(int(rows.size()), windows::layout::HelpKeyRows) << "the keys have room for more";

        help::KeyRows full = rows;
        while (int(full.size()) < windows::layout::HelpKeyRows)
            full.push_back({QStringLiteral("F9"), QStringLiteral("one key more")});
        EXPECT_EQ(overflowOfRows(full), "");
        full.push_back({QStringLiteral("F10"), QStringLiteral("one past the room")});
        const std::string below = overflowOfRows(full);
        EXPECT_NE(below.find("F10 one past the room"), std::string::npos) << below;

        help::KeyRows wider = rows;
        wider.front() = {QStringLiteral("Ctrl+Shift+Alt+F12"), QString(40, u'm')};
        const std::string across = overflowOfRows(wider);
        EXPECT_NE(across.find("Ctrl+Shift+Alt+F12"), std::string::npos) << across;
    }
}

// The tool's message names the picture the words would have run out of.
TEST(PictureSet, AnOverflowNamesItsPicture)
{
    PictureSet pictures;
    try {
        pictures.put(QStringLiteral("pictures/help/FON.png"), [] {
            QImage image = kit::blank(QSize(40, 20), Qt::white, 1);
            QPainter painter(&image);
            kit::drawText(painter, QRectF(0, 0, 40, 20), QStringLiteral("Правила игры"), kit::font(13), {Qt::black});
            return image;
        });
        ADD_FAILURE() << "the words fit";
    } catch (const kit::TextOverflow& overflow) {
        const std::string message = overflow.what();
        EXPECT_EQ(message.rfind("pictures/help/FON.png: ", 0), 0u) << message;
        EXPECT_NE(message.find("Правила игры"), std::string::npos) << message;
    }
}

} // namespace
} // namespace zelvo::tools
