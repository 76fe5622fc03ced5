/*
 * Checks how a text label resizes as its text changes. The left edge stays in place by default,
 * the right edge once right alignment is on, and markup characters take up room like other text.
 */
#include "platform/TextLabel.h"

#include <gtest/gtest.h>

namespace zelvo::platform {
namespace {

TEST(TextLabel, GrowsToTheRightFromItsLeftEdge)
{
    TextLabel label(14, Qt::white);
    label.move(30, 40);
    label.setText("1");
    const int narrow = label.width();
    label.setText("1000000");
    EXPECT_GT(label.width(), narrow);
    EXPECT_EQ(label.pos(), QPoint(30, 40));
}

TEST(TextLabel, RightAlignedLabelKeepsItsRightEdge)
{
    TextLabel label(14, Qt::white);
    label.move(30, 40);
    label.setText("0000000000");
    const int right = label.geometry().right();
    label.setRightAligned(true);
    for (const char* score : {"405", "1234567890123", ""}) {
        label.setText(score);
        EXPECT_EQ(label.geometry().right(), right) << score;
    }
}

TEST(TextLabel, ShowsMarkupAndAmpersandsAsTyped)
{
    TextLabel plain(14, Qt::white);
    plain.setText("AB");
    TextLabel marked(14, Qt::white);
    marked.setText("<i>A&B</i>");
    // Read as markup, the text would show at most A&B, about one and a half times the width of AB.
    // Ten literal characters pass twice that width.
    EXPECT_GT(marked.width(), 2 * plain.width());
}

} // namespace
} // namespace zelvo::platform
