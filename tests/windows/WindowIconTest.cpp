#include "app/WindowIcon.h"
#include "windows/Pictures.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace zelvo::app {
namespace {

// The icon waits for the first window's first paint, and then every window has it, the
// ones made before included, in every size it is installed in.
TEST(WindowIcon, ComesToEveryWindowOnceTheFirstIsPainted)
{
    QApplication::setWindowIcon(QIcon());
    giveTheIconAfterTheFirstPaint();
    QWidget first;
    QWidget second;
    QCoreApplication::processEvents();
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "no window painted yet";

    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    const QList<QSize> sizes = windows::windowIcon().availableSizes();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 5000));
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), sizes);
    EXPECT_EQ(first.windowIcon().availableSizes(), sizes);
    EXPECT_EQ(second.windowIcon().availableSizes(), sizes);
    QApplication::setWindowIcon(QIcon());
}

} // namespace
} // namespace zelvo::app
