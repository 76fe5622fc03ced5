/*
 * A zero-sized child widget carries the text as its accessible name and is hidden and shown again
 * to have it read.
 */
#include "windows/Announcer.h"

#include "platform/AccessibleMaker.h"

#include <QAccessibleWidget>

namespace zelvo::windows {

Announcer::Announcer(QWidget* window)
    : QWidget(window)
{
    platform::setAccessibleMaker(
        this, [this](QObject*) { return new QAccessibleWidget(this, QAccessible::Notification); });
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    hide();
}

void Announcer::say(const QString& text)
{
    // show() does nothing on a widget already visible, so it is hidden first.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace zelvo::windows
