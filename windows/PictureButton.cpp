/*
 * Wires a pair of pictures into one button: moves over the normal picture bring in the hover look,
 * and the hover picture's signals carry the press and the release.
 */
#include "windows/PictureButton.h"

namespace zelvo::windows {

using platform::PictureControl;

PictureButton::PictureButton(
    const Looks& looks, std::function<void()> clickSound, std::function<void()> command, QObject* parent)
    : QObject(parent)
    , m_looks(looks)
{
    connect(looks.normal, &PictureControl::mouseMoved, this, [this] {
        // The group is read at each move, so setGroup() may come after construction.
        m_looks.hover->show();
        for (PictureControl* other : m_othersHover)
            other->hide();
    });
    connect(looks.hover, &PictureControl::mousePressed, this, [this](Qt::MouseButton button) {
        if (button != Qt::LeftButton)
            return;
        m_looks.normal->hide();
        m_looks.hover->hide();
    });
    connect(looks.hover, &PictureControl::mouseReleased, this,
        [this, clickSound = std::move(clickSound), command = std::move(command)](Qt::MouseButton button) {
            if (button != Qt::LeftButton)
                return;
            // The looks are restored before the command runs, so a command that hides the window
            // does not leave the button looking pressed.
            m_looks.normal->show();
            m_looks.hover->setVisible(m_looks.hoverAfterRelease);
            clickSound();
            command();
        });
}

} // namespace zelvo::windows
