#include "platform/FileDialogs.h"
#include "platform/Language.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace zelvo::platform {
namespace {

// The columns of the dialog's detail view, as Qt's file system model lists them.
enum Column { Name, Size, Type, Date, ColumnCount };

// A saved game in the dialog's folder, with the size and date the player reads for it
// (as Qt's Russian locale data writes them).
struct SavedGame {
    const char* name;
    int bytes;
    QDateTime changed;
    const char* size;
    const char* date;
};

// The real open dialog over a folder of saved games. The machine speaks C (see
// CMakeLists.txt): Russian texts can only come from the program.
class FileDialog : public testing::Test {
protected:
    FileDialog()
    {
        for (const SavedGame& game : games) {
            QFile file(folder.filePath(QString::fromUtf8(game.name)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(game.bytes, '1'));
            // Written out first: a later write would change the time again.
            EXPECT_TRUE(file.flush());
            EXPECT_TRUE(file.setFileTime(game.changed, QFileDevice::FileModificationTime));
        }
    }

    void SetUp() override
    {
        ASSERT_NE(QLocale::system().language(), QLocale::Russian) << "run this test in a non-Russian locale";
        speak(storage::Edition::Russian);
        // Qt's dialog restores the columns of its last showing: each test starts as a
        // player's first showing does (the settings are the tests' own, see the test main).
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
    }

    // Opens the dialog with no sink, waits inside its modal loop until every game's row
    // shows its date, hands the view to look, and cancels the dialog.
    void inspectDialog(const std::function<void(QTreeView& view)>& look)
    {
        bool inspected = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto* view = dialog->findChild<QTreeView*>();
            const auto allShown = [&] {
                return std::all_of(games.begin(), games.end(),
                    [&](const SavedGame& game) { return !text(*view, row(*view, game.name), Date).isEmpty(); });
            };
            if (view && QTest::qWaitFor(allShown, 5000)) {
                look(*view);
                inspected = true;
            }
            dialog->reject();
        });
        const std::optional<QString> chosen = chooseFile(
            {FileRequest::Purpose::Open, folder.path(), {QStringLiteral("Zelvo Files (*.zlv)")}, QString()});
        EXPECT_FALSE(chosen);
        EXPECT_TRUE(inspected) << "the dialog never showed the saved games";
    }

    static int row(const QTreeView& view, const char* name)
    {
        const QAbstractItemModel* model = view.model();
        for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
            if (model->index(row, Name, view.rootIndex()).data().toString() == QString::fromUtf8(name))
                return row;
        }
        return -1;
    }

    static QString text(const QTreeView& view, int row, int column)
    {
        return view.model()->index(row, column, view.rootIndex()).data().toString();
    }

    const std::vector<SavedGame> games{
        {"game.zlv", 994, {QDate(2024, 3, 5), QTime(14, 7)}, "994 байты", "05.03.2024 14:07"},
        {"long game.zlv", 1536, {QDate(2023, 11, 30), QTime(9, 5)}, "1,50 кБ", "30.11.2023 09:05"},
    };
    QTemporaryDir folder;
};

TEST_F(FileDialog, ShowsSizesAndDatesInRussian)
{
    inspectDialog([&](QTreeView& view) {
        for (const SavedGame& game : games) {
            SCOPED_TRACE(game.name);
            const int at = row(view, game.name);
            EXPECT_EQ(text(view, at, Size).toStdString(), game.size);
            EXPECT_EQ(text(view, at, Date).toStdString(), game.date);
        }
    });
}

TEST_F(FileDialog, TellsATypeByTheNameWithoutReadingTheFile)
{
    // A file that would not answer a read cannot be made here; one whose first bytes tell
    // another type than its name shows whether the dialog reads them.
    const char* const disguised = "pdf inside.zlv";
    QFile file(folder.filePath(QString::fromUtf8(disguised)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n") > 0);
    file.close();
    const QString readType = QMimeDatabase().mimeTypeForFile(file.fileName()).comment();
    ASSERT_EQ(QMimeDatabase().mimeTypeForFile(file.fileName()).name(), "application/pdf");
    inspectDialog([&](QTreeView& view) {
        QString shown;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !(shown = text(view, row(view, disguised), Type)).isEmpty(); }, 2000));
        EXPECT_NE(shown.toStdString(), readType.toStdString());
    });
}

TEST_F(FileDialog, ColumnsAreWideEnoughToRead)
{
    inspectDialog([](QTreeView& view) {
        // What Qt would size a column to for its contents (protected in QTreeView).
        const QAbstractItemView& contents = view;
        const auto narrowColumns = [&] {
            QStringList narrow;
            for (int column = Name; column < ColumnCount; ++column) {
                const int needed = qMax(contents.sizeHintForColumn(column), view.header()->sectionSizeHint(column));
                if (!view.isColumnHidden(column) && view.columnWidth(column) < needed)
                    narrow << QStringLiteral("%1: %2 < %3").arg(column).arg(view.columnWidth(column)).arg(needed);
            }
            return narrow;
        };
        // The widths follow the rows as they arrive.
        EXPECT_TRUE(QTest::qWaitFor([&] { return narrowColumns().isEmpty(); }, 2000))
            << narrowColumns().join(", ").toStdString();
        EXPECT_LE(view.header()->length(), view.viewport()->width()) << "the dialog is too narrow for its columns";
    });
}

TEST_F(FileDialog, OpensCentredOverTheWindowItIsAskedFrom)
{
    // Whichever window is active at that moment, if any.
    QWidget owner;
    owner.setGeometry(100, 150, 583, 579);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QWidget other;
    other.setGeometry(0, 0, 100, 100);
    other.show();
    QApplication::setActiveWindow(&other);
    QWidget* parent = nullptr;
    QPoint centre;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        parent = dialog->parentWidget();
        // Once its columns have been fitted.
        QTest::qWait(300);
        centre = dialog->geometry().center();
        static_cast<QFileDialog*>(dialog)->reject();
    });
    chooseFile({FileRequest::Purpose::Save, folder.path(), {QStringLiteral("Zelvo Files (*.zlv)")}, QString(), &owner});
    EXPECT_EQ(parent, &owner);
    // Within what a window frame's estimate and the halving of odd widths move it.
    EXPECT_LE((centre - owner.geometry().center()).manhattanLength(), 16);
}

} // namespace
} // namespace zelvo::platform
