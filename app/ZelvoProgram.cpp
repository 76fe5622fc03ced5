/*
 * Builds the windows, joins them through callbacks and takes them down again. The main window is
 * made first, since the options and sounds it hands out by reference go to every later window.
 * m_windows owns them all; the frm globals only point into it. createWindows() has to come before
 * run(), which shows the main window through its global.
 */
#include "app/ZelvoProgram.h"

#include "platform/ErrorBox.h"
#include "platform/WindowSystem.h"
#include "windows/unAbout.h"
#include "windows/unHelp.h"
#include "windows/unRecords.h"
#include "windows/unZelvo.h"
#include "windows/un_Dialog.h"

#include <QApplication>

namespace zelvo::app {

using windows::frmAbout;
using windows::frmDialog;
using windows::frmHelp;
using windows::frmRecords;
using windows::frmZelvo;

template <typename Window, typename... Arguments> void ZelvoProgram::create(Window*& global, Arguments&&... arguments)
{
    auto window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
    global = window.get();
    m_windows.push_back(std::move(window));
    // Runs only once the window is owned and its global set, so a handler that fails still leaves
    // a window the destructor can reach.
    platform::guarded([global] { global->FormCreate(); });
}

void ZelvoProgram::createWindows(engine::CalendarTime now)
{
    create(frmZelvo, std::move(now), m_preferences);
    platform::setMainWindow(frmZelvo);
    storage::Options& options = frmZelvo->options();
    windows::GameSounds& sounds = frmZelvo->sounds();
    create(frmHelp, options, sounds);
    windows::TfrmZelvo* main = frmZelvo;
    // The dialog is made after the results window, and before the main window is handed
    // the side windows and can rank a game.
    create(frmRecords, options, sounds,
        windows::TfrmRecords::Ranking{.score = [main] { return main->game().score(); },
            .askName =
                [] {
                    // frmDialog is read when a name is asked for, not here, where the dialog is
                    // yet to be made.
                    frmDialog->showModal();
                    return frmDialog->Edit1()->text();
                },
            .showBestResult = [main] { main->showBestResult(); },
            .writeOptions = [this] { writeOptions(); },
            .tellPlace = [main](int place) { main->tellPlace(place); }});
    create(frmAbout, options, sounds);
    create(frmDialog, options, sounds);
    main->setSideWindows({.showRecords = [] { frmRecords->showModal(); },
        .showHelp = [] { frmHelp->showModal(); },
        .showAbout = [] { frmAbout->showModal(); },
        .checkNewRecord = [] { return frmRecords->CheckNewRecord(); },
        .isRanking = [] { return frmRecords->isRanking(); },
        .showNewResult = [] { frmRecords->showNewResult(); }});
}

ZelvoProgram::~ZelvoProgram()
{
    // Every handler runs while all the windows still exist; only then is the first one destroyed.
    eachWindowLastFirst(&windows::FormWindow::FormDestroy);
    // Popped one by one because a vector promises no order for destroying its elements, and the
    // main window, whose options and sounds the others were given, must go last. If the third
    // window's constructor threw, the list holds two: help goes, then main.
    while (!m_windows.empty())
        m_windows.pop_back();
    frmDialog = nullptr;
    frmAbout = nullptr;
    frmRecords = nullptr;
    frmHelp = nullptr;
    frmZelvo = nullptr;
}

void ZelvoProgram::writeOptions()
{
    eachWindowLastFirst(&windows::FormWindow::storeState);
}

void ZelvoProgram::eachWindowLastFirst(void (windows::FormWindow::*handler)())
{
    for (auto window = m_windows.rbegin(); window != m_windows.rend(); ++window)
        platform::guarded([window, handler] { ((**window).*handler)(); });
}

void ZelvoProgram::run()
{
    frmZelvo->show();
    QApplication::exec();
}

} // namespace zelvo::app
