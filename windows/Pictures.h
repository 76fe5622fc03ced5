#pragma once

#include "platform/PictureControl.h"

#include <QPixmap>
#include <QString>
#include <QStringView>

namespace zelvo::windows {

// The pictures are compiled into the program as the pixels a pixmap holds (the build
// makes them from the PNGs under data/pictures), so a picture costs no decoding and
// no copy, and its memory is paged in from the program's file only when it is drawn.
// The 2x pictures, which only a dense screen draws, are packed, and unpacked when asked.
//
// A picture by its path under data/pictures without ".png": "icon", "zelvo/FON". On a
// screen of twice the density, the one drawn for it ("zelvo/FON@2x.png") where there
// is one: Qt picks such a picture by itself only for icons. Null when there is none.
QPixmap storedPicture(QStringView path);
// The picture drawn for a device pixel ratio of `scale`, 1 or 2; null when there is none.
QPixmap storedPictureAt(QStringView path, int scale);

// A picture of a window, under the folder of that window: windowPicture("zelvo", "FON").
// The English edition shows its own where the picture carries words ("en/zelvo/FON").
QPixmap windowPicture(const QString& window, const QString& name);

// A picture control at (left, top) showing its picture at natural size. Controls stack
// in the order they are made, so each window makes them bottom first.
platform::PictureControl* addPicture(
    QWidget* parent, const QString& window, const QString& name, int left, int top, bool visible = true);

} // namespace zelvo::windows
