#include "platform/ScreenReaderFocus.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace zelvo::platform {
namespace {

// An object on the accessibility bus: the connection that serves it and its path.
struct BusObject {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const BusObject& object)
{
    argument.beginStructure();
    argument << object.service << object.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, BusObject& object)
{
    argument.beginStructure();
    argument >> object.service >> object.path;
    argument.endStructure();
    return argument;
}

} // namespace
} // namespace zelvo::platform

Q_DECLARE_METATYPE(zelvo::platform::BusObject)

namespace zelvo::platform {
namespace {

// The name Qt's bridge gives its connection to the accessibility bus, and the paths it
// serves each object under.
constexpr const char* BridgeConnection = "a11y";
constexpr const char* ObjectPathPrefix = "/org/a11y/atspi/accessible/";

QDBusObjectPath pathOf(QAccessibleInterface* object)
{
    return QDBusObjectPath(QString::fromLatin1(ObjectPathPrefix) + QString::number(QAccessible::uniqueId(object)));
}

} // namespace

void tellActiveDescendant(QAccessibleInterface* container, QAccessibleInterface* descendant)
{
    const QDBusConnection bus(QString::fromLatin1(BridgeConnection));
    if (!bus.isConnected() || !container || !descendant)
        return;
    static const QMetaType registered = qDBusRegisterMetaType<BusObject>();
    Q_UNUSED(registered);
    const QDBusObjectPath path = pathOf(container);
    QDBusMessage event = QDBusMessage::createSignal(
        path.path(), QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("ActiveDescendantChanged"));
    const BusObject application{
        bus.baseService(), QDBusObjectPath(QString::fromLatin1(ObjectPathPrefix) + QStringLiteral("root"))};
    event << QString() << 0 << 0
          << QVariant::fromValue(QDBusVariant(QVariant::fromValue(BusObject{bus.baseService(), pathOf(descendant)})))
          << QVariant::fromValue(application);
    bus.send(event);
}

} // namespace zelvo::platform
