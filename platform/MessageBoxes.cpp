#include "platform/MessageBoxes.h"

#include "platform/WindowSystem.h"

#include <QMessageBox>
#include <QWidget>

namespace zelvo::platform {
namespace {

MessageSink& sink()
{
    static MessageSink theSink;
    return theSink;
}

bool showBox(MessageIcon icon, const QString& caption, const QString& text)
{
    if (sink())
        return sink()(icon, caption, text);
    // A window that still holds the pointer for a press would keep the box from
    // taking clicks.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    // Made before the box, it hands the keyboard back once the box is gone.
    const KeyboardReturn keyboard;
    const bool question = icon == MessageIcon::Question;
    const QMessageBox::Icon shown = question ? QMessageBox::Question
        : icon == MessageIcon::Information   ? QMessageBox::Information
                                             : QMessageBox::Critical;
    QMessageBox box(
        shown, caption, text, question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, windowToStandOver());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void setMessageSink(MessageSink newSink)
{
    sink() = std::move(newSink);
}

bool askYesNo(const QString& caption, const QString& text)
{
    return showBox(MessageIcon::Question, caption, text);
}

void showError(const QString& caption, const QString& text)
{
    showBox(MessageIcon::Error, caption, text);
}

void showInformation(const QString& caption, const QString& text)
{
    showBox(MessageIcon::Information, caption, text);
}

} // namespace zelvo::platform
