#pragma once

#include "platform/PictureControl.h"

#include <QPixmap>
#include <QString>
#include <QStringView>

// The pictures are compiled into the program as the pixels a pixmap holds (the build
// makes them from the PNGs under data/pictures), so a picture costs no decoding and
// no copy, and its memory is paged in from the program's file only when it is drawn.
//
// A picture by its path under data/pictures without ".png": "icon", "zelvo/FON". Null
// when there is none.
QPixmap storedPicture(QStringView path);

// A picture of a window, under the folder of that window: windowPicture("zelvo", "FON").
QPixmap windowPicture(const QString& window, const QString& name);

// A picture control at (left, top) showing its picture at natural size. Controls stack
// in the order they are made, so each window makes them bottom first.
platform::PictureControl* addPicture(
    QWidget* parent, const QString& window, const QString& name, int left, int top, bool visible = true);
