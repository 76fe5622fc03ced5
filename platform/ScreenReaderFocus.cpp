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

// One of the object events Qt's bridge sends, as it packs them: the kind, two details, the
// object it concerns, and the application's root.
void sendObjectEvent(const QDBusConnection& bus, QAccessibleInterface* source, const QString& member,
    const QString& kind, int detail, QAccessibleInterface* concerned)
{
    static const QMetaType registered = qDBusRegisterMetaType<BusObject>();
    Q_UNUSED(registered);
    QDBusMessage event
        = QDBusMessage::createSignal(pathOf(source).path(), QStringLiteral("org.a11y.atspi.Event.Object"), member);
    const BusObject application{
        bus.baseService(), QDBusObjectPath(QString::fromLatin1(ObjectPathPrefix) + QStringLiteral("root"))};
    event << kind << detail << 0
          << QVariant::fromValue(QDBusVariant(QVariant::fromValue(BusObject{bus.baseService(), pathOf(concerned)})))
          << QVariant::fromValue(application);
    bus.send(event);
}

} // namespace

void tellActiveDescendant(QAccessibleInterface* container, QAccessibleInterface* descendant)
{
    const QDBusConnection bus(QString::fromLatin1(BridgeConnection));
    if (!bus.isConnected() || !container || !descendant)
        return;
    // The screen reader reads the descendant only where it knows it focused, from the states
    // it keeps of each object, which it updates as each event arrives and before it handles
    // any. Told first, the focus would be handled first, as a focus change, which Orca reads
    // without stopping what it is saying; told second, it is known when the active
    // descendant is handled, and that stops the speech.
    sendObjectEvent(bus, container, QStringLiteral("ActiveDescendantChanged"), QString(), 0, descendant);
    sendObjectEvent(bus, descendant, QStringLiteral("StateChanged"), QStringLiteral("focused"), 1, descendant);
}

void tellFocusLost(QAccessibleInterface* object)
{
    const QDBusConnection bus(QString::fromLatin1(BridgeConnection));
    if (bus.isConnected() && object)
        sendObjectEvent(bus, object, QStringLiteral("StateChanged"), QStringLiteral("focused"), 0, object);
}

} // namespace zelvo::platform
