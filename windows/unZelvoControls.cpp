/*
 * Builds the main window's controls and wires them to the handlers that play the game. buildFace
 * makes the pictures, cells and labels and has to come first, because buildButtons hands those
 * pictures to the mouse buttons and then, through buildCommands, to the commands offered to the
 * keyboard and to accessibility. Mouse, key and accessible command thus end in the same handlers.
 * connectTimers joins the timers to theirs, and showGameOverSign picks the picture for the way a
 * game ended.
 */
#include "windows/unZelvo.h"

#include "windows/AccessibleCommand.h"
#include "windows/Announcer.h"
#include "windows/BoardAccessible.h"
#include "windows/CommandRing.h"
#include "windows/LayoutControls.h"
#include "windows/MotionLayer.h"
#include "windows/PictureButton.h"
#include "windows/Pictures.h"
#include "windows/layout/MainWindowLayout.h"

#include <QCoreApplication>

#include <functional>
#include <utility>

namespace zelvo::windows {

using platform::PictureControl;
namespace geometry = engine::geometry;

namespace {

const QString Window = QStringLiteral("zelvo");
const QColor LabelBlue(0, 128, 192);
constexpr int DragLimit = 109;

} // namespace

// Qt stacks sibling widgets in the order they are made, so the order here is also the order of
// depth: the background first, then the cells, then what has to be drawn over them. Moving a block
// up or down can hide a control or take its clicks away.
void TfrmZelvo::buildFace()
{
    FON = addPicture(this, Window, QStringLiteral("FON"), 0, 0);
    setDragBackground(FON, DragLimit, windowOutline(Window, FON->objectName()));
    connect(FON, &PictureControl::mouseMoved, this, &TfrmZelvo::FONMouseMove);

    for (int index = 0; index < engine::CellCount; ++index) {
        auto* cell = new PictureControl(this);
        // The names run two ahead of the index: cell 0 is Image2, cell 5 is Image7. The index into
        // CellImages is what the game's calls use, not the number in the name.
        cell->setObjectName(QStringLiteral("Image%1").arg(index + 2));
        cell->setStretch(true);
        // All cells start on one spot at one size; setCellLook later gives a cell the rectangle
        // that belongs to its column and row.
        cell->setGeometry(geometry::DesignLeft, geometry::DesignTop, geometry::CellSize, geometry::CellSize);
        // The press tells where the pointer is; the click that follows works out the cell.
        connect(cell, &PictureControl::mousePressed, this, [this, cell](Qt::MouseButton button, QPoint position) {
            // The position comes relative to the cell, while geometry::cellAt works in window
            // coordinates, hence the mapping. A press with another button leaves m_boardPress as
            // it was.
            if (button == Qt::LeftButton)
                m_boardPress = cell->mapTo(this, position);
        });
        // Taking the press out with the exchange keeps one gesture from playing twice: the release
        // that follows finds none, and dropOnBoard returns at once. A click without a stored press
        // plays nothing.
        connect(cell, &PictureControl::clicked, this, [this] {
            if (const std::optional<QPoint> press = std::exchange(m_boardPress, std::nullopt))
                Image2Click(press->x(), press->y());
        });
        // A release away from the pressed ball comes after any click, which has taken the press.
        connect(cell, &PictureControl::mouseReleased, this, [this, cell](Qt::MouseButton button, QPoint position) {
            if (button == Qt::LeftButton)
                dropOnBoard(cell->mapTo(this, position));
        });
        CellImages[index] = cell;
    }
    // The callbacks give the cursor's cell, give the selected cell, play a cell and move the
    // cursor to a cell without playing it. The cursor is withheld while a command in the ring has
    // the focus, so that two things are not reported as focused together. They read imCursor and
    // m_commandRing when called, and both are made after this point, so the board must not be
    // queried until construction has got past buildCommands.
    m_boardAccessible = new BoardAccessible(CellImages,
        {[this] { return imCursor->isVisibleTo(this) && !m_commandRing->focused() ? m_cursor : std::nullopt; },
            [this] { return m_game.isBallSelected() ? std::optional(m_game.selectedCell()) : std::nullopt; },
            [this](engine::Cell cell) { playCellByAccess(cell, true); },
            [this](engine::Cell cell) { playCellByAccess(cell, false); }},
        this);
    // Made after the cells and before the cursor, so that moving balls are drawn above the board
    // and the cursor above them.
    motionLayer = new MotionLayer(this, FON->picture());
    imCursor = addPicture(this, Window, QStringLiteral("imCursor"), 0, 0, false);
    // The pointer goes through it to the cell below.
    imCursor->setEnabled(false);
    // The index is the colour number the board stores: colour 0 takes ball0, colour 1 ball1.
    // setCellPicture and flashHint look pictures up by it directly, so the numbering of the
    // pictures must follow the engine's.
    for (int colour = 0; colour < engine::ColourCount; ++colour)
        BallImages[colour] = windowPicture(Window, QStringLiteral("ball%1").arg(colour));

    // The captions the window was designed with; construction overwrites them at once.
    const LayoutControls controls(
        this, Window, layout::MainWindow, [this](const layout::Control& caption) { return addLabel(caption); });
    // Both helpers look a control up by its layout name; a caption is asked for as a TextLabel,
    // which is what addLabel makes.
    const auto picture = [&](std::string_view name) { return controls.picture(name); };
    const auto label = [&](std::string_view name) { return controls.caption<platform::TextLabel>(name); };
    Label2 = label("Label2");
    Label1 = label("Label1");
    lblTime_H = label("lblTime_H");
    Label3 = label("Label3");
    lblTime_M = label("lblTime_M");
    Label5 = label("Label5");
    lblTime_S = label("lblTime_S");
    imNewGame01 = picture("imNewGame01");
    imRecords01 = picture("imRecords01");
    imHelpMe01 = picture("imHelpMe01");
    imRules01 = picture("imRules01");
    imMinimize01 = picture("imMinimize01");
    imExit01 = picture("imExit01");
    imNewGame03 = picture("imNewGame03");
    imRecords03 = picture("imRecords03");
    imHelpMe03 = picture("imHelpMe03");
    imRules03 = picture("imRules03");
    imMinimize03 = picture("imMinimize03");
    imExit03 = picture("imExit03");
    imGameOver = picture("imGameOver");
    // Its picture is the ending's; until the first end, the more usual one.
    showGameOverSign(engine::Ending::NoMoves);
    imPause = picture("imPause");
    imMPause1 = picture("imMPause1");
    imMPause2 = picture("imMPause2");
    imMPause3 = picture("imMPause3");
    imMSound1 = picture("imMSound1");
    imMSound2 = picture("imMSound2");
    imMSound3 = picture("imMSound3");
    imMLoad1 = picture("imMLoad1");
    imMLoad2 = picture("imMLoad2");
    imMLoad3 = picture("imMLoad3");
    imMSave1 = picture("imMSave1");
    imMSave2 = picture("imMSave2");
    imMSave3 = picture("imMSave3");
    // caption and setCaption index this list with the number of an engine::Caption, so its order
    // must follow that enumeration. Label1, the best result, is not among them and cannot be
    // reached that way.
    m_captions = {Label2, lblTime_H, lblTime_M, lblTime_S};
    // The prefixes are set once, apart from the text, because setCaption replaces the whole text
    // with each new value.
    Label2->setAccessiblePrefix(QCoreApplication::translate("Zelvo", "Очки: "));
    lblTime_H->setAccessiblePrefix(QCoreApplication::translate("Zelvo", "Часы: "));
    lblTime_M->setAccessiblePrefix(QCoreApplication::translate("Zelvo", "Минуты: "));
    lblTime_S->setAccessiblePrefix(QCoreApplication::translate("Zelvo", "Секунды: "));
    Label1->setAccessiblePrefix(QCoreApplication::translate("Zelvo", "Лучший результат: "));
    m_announcer = new Announcer(this);
    imGameOver->setAccessibleName(QCoreApplication::translate("Zelvo", "Игра окончена"));
    imPause->setAccessibleName(QCoreApplication::translate("Zelvo", "Игра на паузе"));

    // The tip names the state a look stands for, not what a click will do: imMPause3 is the look
    // clicked to end a pause, and it says ON.
    for (PictureControl* on : {imMPause3, imMSound3})
        on->setToolTip(QStringLiteral("ON"));
    for (PictureControl* off : {imMPause2, imMPause1, imMSound2, imMSound1})
        off->setToolTip(QStringLiteral("OFF"));
}

void TfrmZelvo::buildCommands()
{
    // QT_TRANSLATE_NOOP marks the literals below for the translation tools but leaves them
    // untranslated; the lookup happens here, where the name is a variable the tools could not
    // collect. The handler runs through pressButton, so the click sound comes first, as it does
    // for a key.
    const auto command = [this](const char* name, std::vector<PictureControl*> looks, void (TfrmZelvo::*handler)()) {
        return new AccessibleCommand(
            {QCoreApplication::translate("Zelvo", name), std::move(looks), [this, handler] { pressButton(handler); }},
            this);
    };
    m_menuCommands = {
        command(QT_TRANSLATE_NOOP("Zelvo", "Новая игра"), {imNewGame01, imNewGame03}, &TfrmZelvo::imNewGame03MouseUp),
        command(QT_TRANSLATE_NOOP("Zelvo", "Рекорды"), {imRecords01, imRecords03}, &TfrmZelvo::imRecords03MouseUp),
        command(QT_TRANSLATE_NOOP("Zelvo", "Помощь"), {imHelpMe01, imHelpMe03}, &TfrmZelvo::imHelpMe03MouseUp),
        command(QT_TRANSLATE_NOOP("Zelvo", "Об игре"), {imRules01, imRules03}, &TfrmZelvo::imRules03MouseUp)};
    // A switch differs from the plain commands in two ways: it reports its state through the last
    // function, and it calls togglePause directly, without pressButton and its click sound. The
    // state is asked for afresh, so it needs no updating here.
    m_pauseSwitch
        = new AccessibleCommand({QCoreApplication::translate("Zelvo", "Пауза"), {imMPause2, imMPause3, imMPause1},
                                    [this] { togglePause(); }, [this] { return isPaused(); }},
            this);
    m_soundSwitch
        = new AccessibleCommand({QCoreApplication::translate("Zelvo", "Звук"), {imMSound2, imMSound3, imMSound1},
                                    [this] { toggleSound(); }, [this] { return isSoundOn(); }},
            this);
    m_barCommands = {m_pauseSwitch, m_soundSwitch,
        command(
            QT_TRANSLATE_NOOP("Zelvo", "Загрузить игру"), {imMLoad2, imMLoad3, imMLoad1}, &TfrmZelvo::imMLoad1MouseUp),
        command(
            QT_TRANSLATE_NOOP("Zelvo", "Сохранить игру"), {imMSave2, imMSave3, imMSave1}, &TfrmZelvo::imMSave1MouseUp),
        command(QT_TRANSLATE_NOOP("Zelvo", "Свернуть"), {imMinimize01, imMinimize03}, &TfrmZelvo::imMinimize03MouseUp),
        command(QT_TRANSLATE_NOOP("Zelvo", "Выход"), {imExit01, imExit03}, &TfrmZelvo::imExit03MouseUp)};
    m_commandRing = new CommandRing(this);
    // The ring gets the same objects the two lists hold, menu first and then bar, so a command
    // added to either list joins the ring without further work.
    for (const auto* commands : {&m_menuCommands, &m_barCommands}) {
        for (AccessibleCommand* command : *commands)
            m_commandRing->add(command);
    }
}

// Handed to LayoutControls as the maker of captions; letter size, place and first text come from
// the layout entry, the colour is shared by all.
platform::TextLabel* TfrmZelvo::addLabel(const layout::Control& caption)
{
    auto* label = new platform::TextLabel(caption.letterPixels, LabelBlue, this);
    label->move(caption.left, caption.top);
    label->setText(layoutText(caption.text));
    return label;
}

void TfrmZelvo::buildButtons()
{
    // Held by reference to the window, so the sound settings in force at the moment of the click
    // apply.
    const auto click = [this] { m_sounds.play(Effect::Click); };
    const auto button
        = [&](PictureControl* normal, PictureControl* hover, bool hoverAfterRelease, std::function<void()> command) {
              return new PictureButton({normal, hover, hoverAfterRelease}, click, std::move(command), this);
          };
    auto* newGame = button(imNewGame01, imNewGame03, true, [this] { imNewGame03MouseUp(); });
    auto* records = button(imRecords01, imRecords03, true, [this] { imRecords03MouseUp(); });
    auto* helpMe = button(imHelpMe01, imHelpMe03, true, [this] { imHelpMe03MouseUp(); });
    auto* rules = button(imRules01, imRules03, true, [this] { imRules03MouseUp(); });
    // A group lists the hover pictures of the other buttons, never the button's own. A fifth menu
    // button would have to be added to all four groups. Minimise and exit form a separate pair,
    // and load and save have no group.
    newGame->setGroup({imRecords03, imHelpMe03, imRules03});
    records->setGroup({imNewGame03, imHelpMe03, imRules03});
    helpMe->setGroup({imNewGame03, imRecords03, imRules03});
    rules->setGroup({imNewGame03, imRecords03, imHelpMe03});
    button(imMinimize01, imMinimize03, false, [this] { imMinimize03MouseUp(); })->setGroup({imExit03});
    button(imExit01, imExit03, false, [this] { imExit03MouseUp(); })->setGroup({imMinimize03});
    button(imMLoad2, imMLoad1, false, [this] { imMLoad1MouseUp(); });
    button(imMSave2, imMSave1, false, [this] { imMSave1MouseUp(); });

    // The two switches are wired by hand because they have three looks instead of a button's two.
    // For pause, a click on imMPause1 starts it and one on imMPause3 ends it; the sound looks are
    // numbered the same way.
    connect(imMPause2, &PictureControl::mouseMoved, this, &TfrmZelvo::imMPause2MouseMove);
    connect(imMPause1, &PictureControl::clicked, this, &TfrmZelvo::imMPause1Click);
    connect(imMPause3, &PictureControl::clicked, this, &TfrmZelvo::imMPause3Click);
    connect(imMSound2, &PictureControl::mouseMoved, this, &TfrmZelvo::imMSound2MouseMove);
    connect(imMSound1, &PictureControl::clicked, this, &TfrmZelvo::imMSound1Click);
    connect(imMSound3, &PictureControl::clicked, this, &TfrmZelvo::imMSound3Click);
    buildCommands();
}

// Connecting starts nothing; setTimerEnabled does that. Call this once: Qt keeps repeated
// connections, so a second call would run the handlers twice for a tick.
void TfrmZelvo::connectTimers()
{
    connect(&Timer, &platform::GameTimer::ticked, this, &TfrmZelvo::TimerTimer);
    connect(&DelTimer, &platform::GameTimer::ticked, this, &TfrmZelvo::DelTimerTimer);
    connect(&TimerMoveUP, &platform::GameTimer::ticked, this, &TfrmZelvo::TimerMoveUPTimer);
    connect(&TimerMoveDown, &platform::GameTimer::ticked, this, &TfrmZelvo::TimerMoveDownTimer);
    connect(&ShowTimer, &platform::GameTimer::ticked, this, &TfrmZelvo::ShowTimerTimer);
    connect(&HintTimer, &platform::GameTimer::ticked, this, &TfrmZelvo::HintTimerTimer);
}

// Changes the picture and leaves visibility alone, which lets buildFace call it before any game
// has ended; showGameOver shows the sign afterwards. Any ending other than TimeUp gets the
// no-moves picture.
void TfrmZelvo::showGameOverSign(engine::Ending ending)
{
    imGameOver->setPicture(windowPicture(
        Window, layoutText(ending == engine::Ending::TimeUp ? layout::GameOverTimeUp : layout::GameOverNoMoves)));
}

} // namespace zelvo::windows
