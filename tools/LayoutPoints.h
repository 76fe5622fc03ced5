#pragma once

#include "windows/layout/Control.h"

#include <QPoint>
#include <QRect>

#include <string_view>

namespace zelvo::tools {

// Where a window's layout table puts the control of `name`: the place its picture is
// drawn for.
template <std::size_t Count>
QPoint placeOf(const std::array<zelvo::windows::layout::Control, Count>& table, std::string_view name)
{
    const zelvo::windows::layout::Control& control = zelvo::windows::layout::find(table, name);
    return {control.left, control.top};
}

inline QRect rectOf(const zelvo::windows::layout::Box& box)
{
    return QRect(box.left, box.top, box.width, box.height);
}

} // namespace zelvo::tools
