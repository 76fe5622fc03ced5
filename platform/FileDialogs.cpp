#include "platform/FileDialogs.h"

#include "platform/WindowSystem.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

namespace zelvo::platform {
namespace {

FileDialogSink& sink()
{
    static FileDialogSink theSink;
    return theSink;
}

// The columns of Qt's file system model.
enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn };

// Qt's file system model writes sizes and dates for the machine's locale
// (QLocale::system()), whatever the program's default locale is; this proxy writes them
// again for the default locale. The type is already in it: it comes from the MIME
// database, which follows the default locale. Sorting stays with Qt's model.
class DefaultLocaleFiles : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        QVariant shown = QIdentityProxyModel::data(index, role);
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Where Qt shows nothing (a folder's size, a file not looked at yet) nothing is shown.
        if (role != Qt::DisplayRole || !files || shown.toString().isEmpty())
            return shown;
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case SizeColumn:
            // Counted in 1024s as Qt counts them, under the names the locale has for
            // them: Qt's Russian data names the IEC units only in Latin letters (KiB).
            return QLocale().formattedDataSize(files->size(source), 2, QLocale::DataSizeTraditionalFormat);
        case DateColumn:
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        default:
            return shown;
        }
    }
};

// Qt's icon provider tells a file's type by reading its first bytes, and a file that never
// answers a read (a device's, /proc/kmsg for root) would hold the dialog, and the game,
// for good. The name alone tells the type here, as it does for the player.
class TypesByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return icon(Drive);
        if (info.isDir())
            return icon(Folder);
        const QIcon themed = QIcon::fromTheme(typeOf(info).iconName());
        return themed.isNull() ? icon(File) : themed;
    }

    QString type(const QFileInfo& info) const override
    {
        // Qt reads nothing for anything but a file.
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType type = typeOf(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    QMimeType typeOf(const QFileInfo& info) const
    {
        return m_types.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }

    QMimeDatabase m_types;
};

// Qt gives the detail view's columns widths made for English samples ("128.88 GB"), and
// the Russian texts are wider. As rows arrive, each column grows to what it shows, and
// the dialog grows, within its screen, until the view has room for every column. Nothing
// ever shrinks: what the player widened stays wide.
class ColumnFitter : public QObject {
public:
    ColumnFitter(QFileDialog* dialog, QTreeView* view)
        : QObject(dialog)
        , m_dialog(dialog)
        , m_view(view)
    {
        // Rows come in bunches from Qt's file gatherer: one fit for each bunch.
        m_fit.setSingleShot(true);
        m_fit.setInterval(0);
        connect(&m_fit, &QTimer::timeout, this, &ColumnFitter::fit);
        const QAbstractItemModel* model = view->model();
        const auto schedule = [this] { m_fit.start(); };
        connect(model, &QAbstractItemModel::rowsInserted, this, schedule);
        connect(model, &QAbstractItemModel::dataChanged, this, schedule);
        connect(model, &QAbstractItemModel::layoutChanged, this, schedule);
        connect(model, &QAbstractItemModel::modelReset, this, schedule);
        // The Russian headers alone are wider than Qt's columns, even over an empty folder.
        m_fit.start();
    }

private:
    void fit()
    {
        // Protected in QTreeView, public in the base: the width the contents need.
        const QAbstractItemView& contents = *m_view;
        QHeaderView* header = m_view->header();
        int lastShown = header->count() - 1;
        while (lastShown >= 0 && header->isSectionHidden(header->logicalIndex(lastShown)))
            --lastShown;
        int needed = 0;
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const int width = qMax(contents.sizeHintForColumn(column), header->sectionSizeHint(column));
            // The last column is stretched over whatever room is left.
            if (header->stretchLastSection() && header->visualIndex(column) == lastShown) {
                needed += width;
                continue;
            }
            if (header->sectionSize(column) < width)
                header->resizeSection(column, width);
            needed += header->sectionSize(column);
        }
        // The room the view gains from a wider dialog depends on the layout: a few steps.
        const int screenWidth = m_dialog->screen()->availableGeometry().width();
        for (int step = 0; step < 3; ++step) {
            const int missing = needed - m_view->viewport()->width();
            const int width = qMin(m_dialog->width() + missing, screenWidth);
            if (missing <= 0 || width <= m_dialog->width())
                break;
            // Grown on both sides, so that it stays centred over the window it opened
            // over, within the screen.
            const QRect screen = m_dialog->screen()->availableGeometry();
            const int left = m_dialog->x() - (width - m_dialog->width()) / 2;
            m_dialog->setGeometry(
                qBound(screen.left(), left, screen.right() + 1 - width), m_dialog->y(), width, m_dialog->height());
        }
    }

    QFileDialog* m_dialog;
    QTreeView* m_view;
    QTimer m_fit;
};

} // namespace

void setFileDialogSink(FileDialogSink newSink)
{
    sink() = std::move(newSink);
}

std::optional<QString> chooseFile(const FileRequest& request)
{
    if (sink())
        return sink()(request);
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    // Made before the dialog, it hands the keyboard back once the dialog is gone.
    const KeyboardReturn keyboard;
    // Over its owner, not over whichever window happens to be active, if any: a dialog
    // without a parent is placed by the window manager, perhaps in the screen's corner.
    // The dialog does not own its icon provider: made first, it goes last.
    TypesByName types;
    QFileDialog dialog(request.owner, QString(), request.folder);
    dialog.setIconProvider(&types);
    // Qt's own dialog looks and behaves the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(
        request.purpose == FileRequest::Purpose::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setProxyModel(new DefaultLocaleFiles(&dialog));
    if (auto* view = dialog.findChild<QTreeView*>())
        new ColumnFitter(&dialog, view);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace zelvo::platform
