#pragma once

#include "platform/PictureControl.h"

#include <QPixmap>
#include <QString>

#include <initializer_list>

// The pictures of every window are compiled into the program, under the folder of
// their window: ":/pictures/zelvo/FON.png".
QPixmap windowPicture(const QString& window, const QString& name);

// A picture control at (left, top) showing its picture at natural size. Controls stack
// in the order they are made, so each window makes them bottom first.
platform::PictureControl* addPicture(
    QWidget* parent, const QString& window, const QString& name, int left, int top, bool visible = true);

// Gives the looks of one button the name a screen reader reads for it.
void nameButton(std::initializer_list<platform::PictureControl*> looks, const QString& name);
