#include "windows/Pictures.h"

QPixmap windowPicture(const QString& window, const QString& name)
{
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
