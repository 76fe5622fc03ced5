#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

// A window's controls as plain data: the window makes them from it, and the art tool
// draws each picture for the place it will take and composes its previews from it. No
// toolkit here, so that the art tool builds without the windows.
namespace zelvo::windows::layout {

struct Control {
    enum class Kind { Picture, Caption };
    Kind kind;
    std::string_view name;
    int left;
    int top;
    bool shownAtStart = true;
    // A caption's letters, in pixels from top to bottom, and the text it was designed
    // with; nothing for a picture.
    int letterPixels = 0;
    std::string_view text = {};
};

// The place and size of a control that is not a picture.
struct Box {
    int left;
    int top;
    int width;
    int height;
};

constexpr Control picture(std::string_view name, int left, int top, bool shownAtStart = true)
{
    return {Control::Kind::Picture, name, left, top, shownAtStart};
}

constexpr Control caption(std::string_view name, int left, int top, int letterPixels, std::string_view text)
{
    return {Control::Kind::Caption, name, left, top, true, letterPixels, text};
}

// The control of `name`; a name the table lacks is an error, at compile time where the
// lookup is constant.
template <std::size_t Count>
constexpr std::size_t indexOf(const std::array<Control, Count>& table, std::string_view name)
{
    for (std::size_t index = 0; index < Count; ++index)
        if (table[index].name == name)
            return index;
    throw std::out_of_range("no control of that name");
}

// Each table names a control once: a name found twice would hide its second control.
template <std::size_t Count> constexpr bool namesAreUnique(const std::array<Control, Count>& table)
{
    for (std::size_t index = 0; index < Count; ++index)
        if (indexOf(table, table[index].name) != index)
            return false;
    return true;
}

template <std::size_t Count>
constexpr const Control& find(const std::array<Control, Count>& table, std::string_view name)
{
    return table[indexOf(table, name)];
}

} // namespace zelvo::windows::layout
