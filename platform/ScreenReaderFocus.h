#pragma once

#include <QAccessibleInterface>

namespace zelvo::platform {

// Tells a screen reader on the desktop's accessibility bus that `descendant` became the
// active descendant of `container`, as a widget that manages its own children does. Orca
// stops whatever it is saying at that event and reads the descendant at once, where a
// notification only queues its words behind the rest; Qt 6.4 drops the event, so it is
// sent here on Qt's own connection, whose objects the screen reader already knows. Does
// nothing while no screen reader listens.
void tellActiveDescendant(QAccessibleInterface* container, QAccessibleInterface* descendant);
// Tells the screen reader that an object told above no longer has the focus, so that what
// it keeps of the object's states stays true.
void tellFocusLost(QAccessibleInterface* object);

} // namespace zelvo::platform
