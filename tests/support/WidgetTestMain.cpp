#include "platform/Language.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Off screen unless the caller picked a display, also when ctest lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // What Qt keeps between runs (the file dialog's folders and columns) goes to a test
    // folder, never to the settings of the user running the tests.
    QStandardPaths::setTestModeEnabled(true);
    // The Russian edition, its texts and its numbers, as every test but those of the English
    // one expects, whatever the machine's locale.
    const auto texts = zelvo::platform::installGameTexts(zelvo::storage::Edition::Russian);
    QLocale::setDefault(zelvo::platform::localeOf(zelvo::storage::Edition::Russian));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
