/*
 * Keeps one maker per object in a shared table, which a factory installed once in Qt looks up when
 * an interface is wanted.
 */
#include "platform/AccessibleMaker.h"

#include <QAccessible>
#include <QHash>

namespace zelvo::platform {
namespace {

QHash<const QObject*, AccessibleMaker>& makers()
{
    static QHash<const QObject*, AccessibleMaker> byObject;
    return byObject;
}

QAccessibleInterface* madeFor(const QString&, QObject* object)
{
    const auto found = makers().constFind(object);
    // Null leaves the object to Qt's other factories.
    return found == makers().constEnd() ? nullptr : (*found)(object);
}

} // namespace

void setAccessibleMaker(QObject* object, const AccessibleMaker& maker)
{
    static const bool installed = [] {
        QAccessible::installFactory(madeFor);
        return true;
    }();
    Q_UNUSED(installed);
    // A later maker replaces the earlier one, so the cleanup is connected once.
    if (!makers().contains(object))
        QObject::connect(object, &QObject::destroyed, [object] { makers().remove(object); });
    makers().insert(object, maker);
}

} // namespace zelvo::platform
