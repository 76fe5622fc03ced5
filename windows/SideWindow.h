#pragma once

#include "FormWindow.h"
#include "OptionsList.h"
#include "PictureControl.h"

#include <vector>

// The shell the help, results and about windows and the new-result dialog share: a
// background that drags the window from its title band and clears the hover looks, the
// buttons that close it, and its place kept in two lines of the options list.
class SideWindow : public FormWindow {
    Q_OBJECT

public:
    SideWindow(QSize size, QPoint designPosition, options::PositionLines lines);

    // Takes the stored place, unless no options file was read.
    void FormCreate() override;
    void FormDestroy() override;

protected:
    void setBackground(
        platform::PictureControl* background, int dragLimit, std::vector<platform::PictureControl*> hoverPictures);
    // A two-picture button whose release clicks and closes the window.
    void addClosingButton(platform::PictureControl* normal, platform::PictureControl* hover, bool hoverAfterRelease);

private:
    options::PositionLines m_lines;
};
