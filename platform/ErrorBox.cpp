/*
 * Turns an exception that ends a handler into a modal error box: its bytes are read as UTF-8, its
 * end is punctuated and the caption comes from the program file's name.
 */
#include "platform/ErrorBox.h"

#include "platform/MessageBoxes.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <exception>

namespace zelvo::platform {

QString applicationTitle(const QString& programFile)
{
    const QString name = QFileInfo(programFile).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle()
{
    return applicationTitle(QCoreApplication::applicationFilePath());
}

QString errorBoxText(const QString& message)
{
    // Compared by code: '!' (33) is below the full stop (46) and stays, while '?' (63) is above
    // it, so "Quit?" becomes "Quit?.".
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const QString& message)
{
    showError(applicationTitle(), errorBoxText(message));
}

void guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        showErrorBox(QString::fromUtf8(error.what()));
    }
}

} // namespace zelvo::platform
