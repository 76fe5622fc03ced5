#include "windows/Pictures.h"

#include <QGuiApplication>

QPixmap windowPicture(const QString& window, const QString& name)
{
    // Qt picks a picture drawn at twice the size by itself only for icons. Loaded from a
    // name ending in @2x, the picture keeps its logical size.
    if (qApp->devicePixelRatio() > 1.0) {
        const QPixmap sharp(QStringLiteral(":/pictures/%1/%2@2x.png").arg(window, name));
        if (!sharp.isNull())
            return sharp;
    }
    return QPixmap(QStringLiteral(":/pictures/%1/%2.png").arg(window, name));
}

platform::PictureControl* addPicture(
    QWidget* parent, const QString& window, const QString& name, int left, int top, bool visible)
{
    auto* control = new platform::PictureControl(parent);
    control->setObjectName(name);
    control->setPicture(windowPicture(window, name));
    control->move(left, top);
    control->setVisible(visible);
    return control;
}

void nameButton(std::initializer_list<platform::PictureControl*> looks, const QString& name)
{
    for (platform::PictureControl* look : looks) {
        look->setAccessibleRole(QAccessible::Button);
        look->setAccessibleName(name);
    }
}
