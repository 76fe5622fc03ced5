#include "windows/SideWindow.h"

#include "windows/AccessibleText.h"
#include "windows/AccessibleWindow.h"
#include "windows/KeyTable.h"
#include "windows/PictureButton.h"
#include "windows/Pictures.h"
#include "windows/WindowPosition.h"

#include "platform/ErrorBox.h"

#include <QKeyEvent>

namespace zelvo::windows {

using platform::PictureControl;

SideWindow::SideWindow(QSize size, QPoint designPosition, storage::PositionLines lines, storage::Options& options,
    GameSounds& sounds, const QString& title)
    : FormWindow(size)
    , m_options(options)
    , m_sounds(sounds)
    , m_lines(lines)
    , m_commandRing(new CommandRing(this))
    , m_announcer(new Announcer(this))
{
    exposeWindow(this, QAccessible::Dialog, title, [this] {
        QList<QObject*> parts = accessibleContent();
        parts.append(QList<QObject*>(m_commands.begin(), m_commands.end()));
        if (!m_announcer->isHidden())
            parts.append(m_announcer);
        return parts;
    });
    // Only the main window stands in the task bar.
    setWindowFlag(Qt::Tool);
    move(designPosition);
}

void SideWindow::FormCreate()
{
    // An empty first line means that no options file was read.
    if (!m_options.holdsPlaces())
        return;
    restorePosition(*this, m_options, m_lines);
}

void SideWindow::storeState()
{
    storePosition(shownPlace(), m_options, m_lines);
}

QPoint SideWindow::shownPlace() const
{
    return isVisible() || !m_hiddenAt ? keptPlace() : *m_hiddenAt;
}

// The show is announced before the window is mapped, the hide after it is unmapped but
// before any report of the manager's can arrive.
void SideWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        if (m_hiddenAt)
            move(*m_hiddenAt);
        m_heldKeys.windowOpened(this);
    }
    FormWindow::showEvent(event);
}

void SideWindow::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        m_hiddenAt = keptPlace();
    // The next showing starts with no frame, at no item, and says only what it says itself.
    m_commandRing->clear();
    if (AccessibleList* list = this->list())
        list->leave();
    m_announcer->clear();
    FormWindow::hideEvent(event);
}

void SideWindow::keyPressEvent(QKeyEvent* event)
{
    // Whatever modifiers are held.
    const QKeyCombination key(static_cast<Qt::Key>(event->key()));
    if (keyCommand(KeyWindow::Side, key) == KeyCommand::CloseWindow) {
        platform::guarded([this] { closeByKey(); });
        return;
    }
    if (!stepThroughList(key.key()))
        FormWindow::keyPressEvent(event);
}

// The arrows, Home and End go through the items of a list the window draws, one at a time,
// the way a screen reader goes through a list control's.
bool SideWindow::stepThroughList(Qt::Key key)
{
    AccessibleList* list = this->list();
    if (!list)
        return false;
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        m_commandRing->clear();
        list->step(key == Qt::Key_Down ? 1 : -1);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        m_commandRing->clear();
        list->step(key == Qt::Key_End ? 1 : -1, true);
        return true;
    default:
        return false;
    }
}

AccessibleList* SideWindow::list() const
{
    for (QObject* part : accessibleContent()) {
        if (auto* list = qobject_cast<AccessibleList*>(part))
            return list;
    }
    return nullptr;
}

void SideWindow::closeByKey()
{
    m_sounds.play(Effect::Click);
    setModalResult(1);
}

void SideWindow::setBackground(
    const QString& folder, PictureControl* background, int dragLimit, std::vector<PictureControl*> hoverPictures)
{
    setDragBackground(background, dragLimit, windowOutline(folder, background->objectName()));
    connect(background, &PictureControl::mouseMoved, this, [hoverPictures = std::move(hoverPictures)] {
        for (PictureControl* hover : hoverPictures)
            hover->hide();
    });
}

void SideWindow::addClosingButton(
    PictureControl* normal, PictureControl* hover, bool hoverAfterRelease, const QString& name)
{
    new PictureButton(
        {normal, hover, hoverAfterRelease}, [this] { m_sounds.play(Effect::Click); }, [this] { setModalResult(1); },
        this);
    // Its release clicks and closes, as the keys do.
    addCommand(new AccessibleCommand({name, {normal, hover}, [this] { SideWindow::closeByKey(); }}, this));
}

void SideWindow::addCommand(AccessibleCommand* command, bool inTabOrder)
{
    m_commands.push_back(command);
    if (inTabOrder)
        m_commandRing->add(command);
}

void SideWindow::sayOnceActive(const QString& text)
{
    m_announcer->sayOnceActive(text);
}

bool SideWindow::focusNextPrevChild(bool next)
{
    if (m_commandRing->isEmpty())
        return FormWindow::focusNextPrevChild(next);
    if (AccessibleList* list = this->list())
        list->leave();
    m_commandRing->step(next);
    return true;
}

} // namespace zelvo::windows
