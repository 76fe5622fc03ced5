#include "platform/DesignFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <gtest/gtest.h>

namespace zelvo::platform {
namespace {

// A design font the machine lacks is not asked for at all; one it has is asked for
// first, with DejaVu Sans behind it for the letters it lacks. The family the machine
// has is taken from its own list, so that the case is met on any machine.
TEST(DesignFont, AsksForTheDesignFamilyOnlyWhereTheMachineHasIt)
{
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    const QString present = families.contains("DejaVu Serif") ? QStringLiteral("DejaVu Serif") : families.first();
    struct Case {
        QString family;
        QStringList asked;
    } const cases[] = {
        {QStringLiteral("No Such Family Zelvo"), {QStringLiteral("DejaVu Sans")}},
        {present, {present, QStringLiteral("DejaVu Sans")}},
        {present.toUpper(), {present.toUpper(), QStringLiteral("DejaVu Sans")}},
    };
    for (const Case& c : cases) {
        const QFont font = designFont(c.family, 13, true);
        EXPECT_EQ(font.families(), c.asked) << c.family.toStdString();
        EXPECT_EQ(font.pixelSize(), 13);
        EXPECT_TRUE(font.bold());
    }
}

TEST(DesignFont, AMissingDesignFamilyDrawsDejaVuSans)
{
    if (!QFontDatabase::families().contains("DejaVu Sans"))
        GTEST_SKIP() << "DejaVu Sans is not installed";
    EXPECT_EQ(QFontInfo(designFont(QStringLiteral("No Such Family Zelvo"), 13, false)).family(), "DejaVu Sans");
}

} // namespace
} // namespace zelvo::platform
