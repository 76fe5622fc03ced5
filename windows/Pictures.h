#pragma once

#include "platform/PictureControl.h"

#include <QBitmap>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringView>

namespace zelvo::windows {

// The pictures are compiled into the program as the pixels a pixmap holds (the build
// makes them from the PNGs under data/pictures), packed by LZ4 (those the start waits
// for) or zstd (the others; windows/PictureTable.h): a picture is unpacked when a window
// asks for it, straight into the memory its pixmap keeps, with no PNG to decode and no
// copy.
//
// A picture by its path under data/pictures without ".png": "zelvo/FON". On a
// screen of twice the density, the one drawn for it ("zelvo/FON@2x.png") where there
// is one: Qt picks such a picture by itself only for icons. Null when there is none.
QPixmap storedPicture(QStringView path);
// The picture drawn for a device pixel ratio of `scale`, 1 or 2; null when there is none.
QPixmap storedPictureAt(QStringView path, int scale);

// The program's icon in every size it is installed in (data/icons), so that a window
// manager shows it sharp wherever it shows it, from the task bar to the window switcher.
QIcon windowIcon();

// A picture of a window, under the folder of that window: windowPicture("zelvo", "FON").
// The English edition shows its own where the picture carries words ("en/zelvo/FON").
QPixmap windowPicture(const QString& window, const QString& name);

// The outline of a window's picture (platform/PictureOutline.h) as the build stored it,
// which a window takes its shape from before its picture is unpacked; null when the
// picture is opaque.
QBitmap windowOutline(const QString& window, const QString& name);
// The outline stored for the picture drawn for a device pixel ratio of `scale`.
QBitmap storedOutlineAt(QStringView path, int scale);

// A picture control at (left, top) showing its picture at natural size. Controls stack
// in the order they are made, so each window makes them bottom first. Every control has
// its size at once and its picture when it is first shown: a side window's when the
// window first opens, a hover look's when the pointer first comes; a shaped face's
// outline is stored apart (windowOutline). A start thus holds only the pictures it
// shows, as when they were stored unpacked and paged in as drawn (unpacked all at once,
// an edition's 3.3 MiB of them cost 2.3 MiB more resident memory; docs/design.md,
// "Start-up").
platform::PictureControl* addPicture(
    QWidget* parent, const QString& window, const QString& name, int left, int top, bool visible = true);

} // namespace zelvo::windows
