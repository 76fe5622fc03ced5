/*
 * Turns a window's constant layout table into live widgets and looks them up again by name. The
 * constructor walks the table once and keeps each widget under its entry's index; a later lookup
 * finds the index of the name in the same table and casts the widget to the wanted type.
 */
#pragma once

#include "platform/PictureControl.h"
#include "windows/Pictures.h"
#include "windows/layout/Control.h"

#include <QCoreApplication>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace zelvo::windows {

inline QString layoutText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A text of the game's source, Russian, in the language it is spoken in.
inline QString translatedText(std::string_view text)
{
    // The copy into a std::string supplies the terminating zero that translate() needs and a
    // string_view need not have.
    return QCoreApplication::translate("Zelvo", std::string(text).c_str());
}

inline QRect boxRect(const layout::Box& box)
{
    return QRect(box.left, box.top, box.width, box.height);
}

// A window's controls made from its layout table, bottom first in the table's order,
// and found again by their names.
template <std::size_t Count> class LayoutControls {
public:
    using MakeCaption = std::function<QWidget*(const layout::Control&)>;

    // A table with a caption needs makeCaption: calling the empty default throws
    // std::bad_function_call.
    LayoutControls(QWidget* parent, const QString& window, const std::array<layout::Control, Count>& table,
        const MakeCaption& makeCaption = {})
        : m_table(table)
    {
        for (std::size_t index = 0; index < Count; ++index) {
            const layout::Control& control = table[index];
            if (control.kind == layout::Control::Kind::Picture)
                m_made[index] = addPicture(
                    parent, window, layoutText(control.name), control.left, control.top, control.shownAtStart);
            else
                m_made[index] = makeCaption(control);
        }
    }

    platform::PictureControl* picture(std::string_view name) const
    {
        // Null when the name belongs to a caption; a name the table lacks throws
        // std::out_of_range.
        return qobject_cast<platform::PictureControl*>(made(name));
    }
    template <class Caption> Caption* caption(std::string_view name) const
    {
        return qobject_cast<Caption*>(made(name));
    }

private:
    QWidget* made(std::string_view name) const { return m_made[layout::indexOf(m_table, name)]; }

    // Held by reference, so the table must outlive this object.
    const std::array<layout::Control, Count>& m_table;
    std::array<QWidget*, Count> m_made{};
};

} // namespace zelvo::windows
