#include "SideWindow.h"

#include "PictureButton.h"
#include "WindowPosition.h"
#include "unZelvo.h"

using platform::PictureControl;

SideWindow::SideWindow(QSize size, QPoint designPosition, options::PositionLines lines)
    : FormWindow(size)
    , m_lines(lines)
{
    // Only the main window stands in the task bar.
    setWindowFlag(Qt::Tool);
    move(designPosition);
}

void SideWindow::FormCreate()
{
    // An empty first line means that no options file was read.
    if (frmZelvo->ListBox1.line(options::MainWindowLines.left).isEmpty())
        return;
    restorePosition(*this, frmZelvo->ListBox1, m_lines);
}

void SideWindow::FormDestroy()
{
    storePosition(*this, frmZelvo->ListBox1, m_lines);
}

void SideWindow::setBackground(PictureControl* background, int dragLimit, std::vector<PictureControl*> hoverPictures)
{
    setDragBackground(background, dragLimit);
    connect(background, &PictureControl::mouseMoved, this, [hoverPictures = std::move(hoverPictures)] {
        for (PictureControl* hover : hoverPictures)
            hover->hide();
    });
}

void SideWindow::addClosingButton(PictureControl* normal, PictureControl* hover, bool hoverAfterRelease)
{
    new PictureButton(
        {normal, hover, hoverAfterRelease}, [] { frmZelvo->playClickSound(); }, [this] { setModalResult(1); }, this);
}
