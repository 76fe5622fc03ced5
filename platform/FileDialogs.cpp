#include "FileDialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace platform {
namespace {

FileDialogSink& sink()
{
    static FileDialogSink theSink;
    return theSink;
}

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
    QFileDialog dialog(QApplication::activeWindow(), QString(), request.folder);
    // Qt's own dialog looks and behaves the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(
        request.purpose == FileRequest::Purpose::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace platform
