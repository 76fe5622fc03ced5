#pragma once

#include "platform/PictureControl.h"
#include "storage/Options.h"
#include "windows/AccessibleCommand.h"
#include "windows/Announcer.h"
#include "windows/CommandRing.h"
#include "windows/FormWindow.h"
#include "windows/GameSounds.h"
#include "windows/HeldKeys.h"

#include <optional>
#include <vector>

namespace zelvo::windows {

class AccessibleList;

// The shell the help, results and about windows and the new-result dialog share: a
// background that drags the window from its title band and clears the hover looks, the
// buttons that close it, and its place kept in two lines of the options list. It is
// given the options list and the sounds, which the main window owns for the whole run.
class SideWindow : public FormWindow {
    Q_OBJECT

public:
    // A screen reader calls the window by `title`, whatever its caption.
    SideWindow(QSize size, QPoint designPosition, storage::PositionLines lines, storage::Options& options,
        GameSounds& sounds, const QString& title);

    // Takes the stored place, unless no options file was read.
    void FormCreate() override;
    void storeState() override;

protected:
    // The keys of KeyCommand::CloseWindow close the window as its buttons do.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A side window comes wholly into view, so that every button of it can be reached:
    // the results window of a large size, at its design place, would reach below the
    // bottom of a screen that the main window fits.
    int rowsShownWhole() const override { return height(); }
    virtual void closeByKey();
    // Tab and Shift+Tab go through the window's picture buttons, when it has no other controls.
    bool focusNextPrevChild(bool next) override;
    // What a screen reader reads of the window, before its buttons.
    virtual QList<QObject*> accessibleContent() const { return {}; }

    // The background is the picture `name` of the window `folder` (windows/Pictures.h),
    // whose outline shapes the window.
    void setBackground(const QString& folder, platform::PictureControl* background, int dragLimit,
        std::vector<platform::PictureControl*> hoverPictures);
    // A two-picture button whose release clicks and closes the window; a screen reader
    // and the Tab key know it by `name`.
    void addClosingButton(
        platform::PictureControl* normal, platform::PictureControl* hover, bool hoverAfterRelease, const QString& name);
    // A command a screen reader can press; `inTabOrder` puts it in the Tab order.
    void addCommand(AccessibleCommand* command, bool inTabOrder = true);
    // Says a text through a screen reader once the window is active: what it tells as it
    // opens, after the screen reader has told of the window.
    void sayOnceActive(const QString& text);

    storage::Options& m_options;
    GameSounds& m_sounds;

private:
    // The first list of the window's accessible content, if it has one.
    AccessibleList* list() const;
    bool stepThroughList(Qt::Key key);
    // The place the window was last shown at, or dragged to while shown. A window
    // manager may report a window it has hidden anywhere (at the corner of the frame it
    // took the window out of), so once shown, a hidden window's place is the one it had
    // on the screen, and it opens there again.
    QPoint shownPlace() const;

    storage::PositionLines m_lines;
    std::vector<AccessibleCommand*> m_commands;
    CommandRing* m_commandRing;
    Announcer* m_announcer;
    std::optional<QPoint> m_hiddenAt;
    // Some open by themselves, at the end of a game, under the player's fingers.
    HeldKeys& m_heldKeys = HeldKeys::instance();
};

} // namespace zelvo::windows
