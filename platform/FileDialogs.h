#pragma once

#include <QString>
#include <QStringList>

class QWidget;

#include <functional>
#include <optional>

namespace zelvo::platform {

// What a standard file dialog is asked: to open or to save, where it starts, which types
// of file it offers, and for saving the suffix a name typed without one is given.
struct FileRequest {
    enum class Purpose { Open, Save };
    Purpose purpose;
    QString folder;
    QStringList filters;
    QString defaultSuffix;
    // The window the dialog opens over, centred.
    QWidget* owner = nullptr;
};

// Receives every file dialog instead of the screen, for tests; the chosen path, or none
// for a cancelled dialog. An empty sink brings back the real dialogs.
using FileDialogSink = std::function<std::optional<QString>(const FileRequest& request)>;
void setFileDialogSink(FileDialogSink sink);

// Shows the dialog modally. The file to open need not exist, and a file chosen to save
// over is replaced without a question; both are the caller's to deal with.
std::optional<QString> chooseFile(const FileRequest& request);

} // namespace zelvo::platform
