#pragma once

#include <QAccessibleInterface>
#include <QObject>

#include <functional>

namespace zelvo::platform {

// Makes what a screen reader is shown of one object.
using AccessibleMaker = std::function<QAccessibleInterface*(QObject* object)>;

// Gives `object` its own accessible interface, made when a screen reader (or an event
// about the object) first asks for it. Qt keeps the first interface it made, so this must
// come before anything about the object is announced: right after it is made.
void setAccessibleMaker(QObject* object, const AccessibleMaker& maker);

} // namespace zelvo::platform
