#pragma once

#include "platform/PictureControl.h"

#include <QObject>

#include <functional>
#include <vector>

namespace zelvo::windows {

// A button made of two stacked pictures over the background's drawing of it pressed:
// moving over the normal picture shows the hover picture, a left press on that hides
// both, and the release (wherever the pointer is by then) shows them again, starts the
// click sound and runs the command.
class PictureButton : public QObject {
    Q_OBJECT

public:
    struct Looks {
        platform::PictureControl* normal;
        platform::PictureControl* hover;
        // After the release: the hover look again, or rest.
        bool hoverAfterRelease;
    };

    PictureButton(const Looks& looks, std::function<void()> clickSound, std::function<void()> command, QObject* parent);

    // Hover pictures of other buttons that this one's hover look hides.
    void setGroup(std::vector<platform::PictureControl*> othersHover) { m_othersHover = std::move(othersHover); }

private:
    Looks m_looks;
    std::vector<platform::PictureControl*> m_othersHover;
};

} // namespace zelvo::windows
