#include "windows/unZelvo.h"

#include "error/AppError.h"
#include "platform/ErrorBox.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "storage/Options.h"
#include "storage/ReplaceFile.h"
#include "storage/SavedGame.h"
#include "windows/AccessibleCommand.h"
#include "windows/AccessibleWindow.h"
#include "windows/Announcements.h"
#include "windows/Announcer.h"
#include "windows/BoardAccessible.h"
#include "windows/CommandRing.h"
#include "windows/KeyTable.h"
#include "windows/LatinKeys.h"
#include "windows/LayoutControls.h"
#include "windows/MotionLayer.h"
#include "windows/PictureButton.h"
#include "windows/Pictures.h"
#include "windows/ScreenFit.h"
#include "windows/WindowPosition.h"
#include "windows/layout/MainWindowLayout.h"
#include "windows/unAbout.h"
#include "windows/unHelp.h"
#include "windows/unRecords.h"
#include "windows/un_Dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zelvo::windows {

using engine::Caption;
using engine::TimerName;
using platform::PictureControl;
using storage::Options;
using storage::SavedGame;
namespace geometry = engine::geometry;

TfrmZelvo* frmZelvo = nullptr;

namespace {

const QString Window = QStringLiteral("zelvo");
const QColor LabelBlue(0, 128, 192);
constexpr int DragLimit = 109;

// Stops the clock while a command waits on the player, and sets it as the command decides
// when the command ends, however it ends: by default as it was before. Removal cycles
// tick on meanwhile and may end the game, whose clock then never runs again.
class ClockHold {
public:
    ClockHold(platform::GameTimer& clock, const PictureControl& gameOverSign)
        : m_clock(clock)
        , m_gameOverSign(gameOverSign)
        , m_runAfter(clock.isEnabled())
    {
        m_clock.setEnabled(false);
    }
    ~ClockHold() { m_clock.setEnabled(m_runAfter && m_gameOverSign.isHidden()); }
    ClockHold(const ClockHold&) = delete;
    ClockHold& operator=(const ClockHold&) = delete;

    void runAfter(bool run) { m_runAfter = run; }

private:
    platform::GameTimer& m_clock;
    const PictureControl& m_gameOverSign;
    bool m_runAfter;
};

} // namespace

TfrmZelvo::TfrmZelvo(engine::CalendarTime now, storage::Preferences preferences)
    : FormWindow(QSize(layout::MainWindowWidth, layout::MainWindowHeight))
    , m_game(*this, std::move(now))
    , m_sounds([this](const QString& why) { tellSoundLost(why); })
    , m_preferences(preferences)
{
    exposeWindow(this, QAccessible::Window, QStringLiteral("Zelvo"), [this] { return accessibleParts(); });
    setWindowTitle(QStringLiteral("Zelvo"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(palette);
    move(DesignPosition);

    buildFace();
    buildButtons();
    connectTimers();
    for (int line = 0; line < SavedGame::LineCount; ++line)
        SaveList.append(QString());
    m_game.dealFirstBoard();
}

TfrmZelvo::~TfrmZelvo() = default;

void TfrmZelvo::buildFace()
{
    FON = addPicture(this, Window, QStringLiteral("FON"), 0, 0);
    setDragBackground(FON, DragLimit);
    connect(FON, &PictureControl::mouseMoved, this, &TfrmZelvo::FONMouseMove);

    for (int index = 0; index < engine::CellCount; ++index) {
        auto* cell = new PictureControl(this);
        cell->setObjectName(QStringLiteral("Image%1").arg(index + 2));
        cell->setStretch(true);
        cell->setGeometry(geometry::DesignLeft, geometry::DesignTop, geometry::CellSize, geometry::CellSize);
        // The press tells where the pointer is; the click that follows works out the cell.
        connect(cell, &PictureControl::mousePressed, this, [this, cell](Qt::MouseButton button, QPoint position) {
            if (button == Qt::LeftButton)
                m_boardPress = cell->mapTo(this, position);
        });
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
    m_boardAccessible = new BoardAccessible(CellImages,
        {[this] { return imCursor->isVisibleTo(this) && !m_commandRing->focused() ? m_cursor : std::nullopt; },
            [this] { return m_game.isBallSelected() ? std::optional(m_game.selectedCell()) : std::nullopt; },
            [this](engine::Cell cell) { playCellByAccess(cell, true); },
            [this](engine::Cell cell) { playCellByAccess(cell, false); }},
        this);
    motionLayer = new MotionLayer(this, FON->picture());
    imCursor = addPicture(this, Window, QStringLiteral("imCursor"), 0, 0, false);
    // The pointer goes through it to the cell below.
    imCursor->setEnabled(false);
    for (int colour = 0; colour < engine::ColourCount; ++colour)
        BallImages[colour] = windowPicture(Window, QStringLiteral("ball%1").arg(colour));

    // The captions the window was designed with; construction overwrites them at once.
    const LayoutControls controls(
        this, Window, layout::MainWindow, [this](const layout::Control& caption) { return addLabel(caption); });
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
    m_captions = {Label2, lblTime_H, lblTime_M, lblTime_S};
    Label2->setAccessiblePrefix(QCoreApplication::translate("Zelvo", "Очки: "));
    lblTime_H->setAccessiblePrefix(QCoreApplication::translate("Zelvo", "Часы: "));
    lblTime_M->setAccessiblePrefix(QCoreApplication::translate("Zelvo", "Минуты: "));
    lblTime_S->setAccessiblePrefix(QCoreApplication::translate("Zelvo", "Секунды: "));
    Label1->setAccessiblePrefix(QCoreApplication::translate("Zelvo", "Лучший результат: "));
    m_announcer = new Announcer(this);
    imGameOver->setAccessibleName(QCoreApplication::translate("Zelvo", "Игра окончена"));
    imPause->setAccessibleName(QCoreApplication::translate("Zelvo", "Игра на паузе"));

    for (PictureControl* on : {imMPause3, imMSound3})
        on->setToolTip(QStringLiteral("ON"));
    for (PictureControl* off : {imMPause2, imMPause1, imMSound2, imMSound1})
        off->setToolTip(QStringLiteral("OFF"));
}

void TfrmZelvo::buildCommands()
{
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
    for (const auto* commands : {&m_menuCommands, &m_barCommands}) {
        for (AccessibleCommand* command : *commands)
            m_commandRing->add(command);
    }
}

platform::TextLabel* TfrmZelvo::addLabel(const layout::Control& caption)
{
    auto* label = new platform::TextLabel(caption.letterPixels, LabelBlue, this);
    label->move(caption.left, caption.top);
    label->setText(layoutText(caption.text));
    return label;
}

void TfrmZelvo::buildButtons()
{
    const auto click = [this] { m_sounds.play(Effect::Click); };
    const auto button
        = [&](PictureControl* normal, PictureControl* hover, bool hoverAfterRelease, std::function<void()> command) {
              return new PictureButton({normal, hover, hoverAfterRelease}, click, std::move(command), this);
          };
    auto* newGame = button(imNewGame01, imNewGame03, true, [this] { imNewGame03MouseUp(); });
    auto* records = button(imRecords01, imRecords03, true, [this] { imRecords03MouseUp(); });
    auto* helpMe = button(imHelpMe01, imHelpMe03, true, [this] { imHelpMe03MouseUp(); });
    auto* rules = button(imRules01, imRules03, true, [this] { imRules03MouseUp(); });
    newGame->setGroup({imRecords03, imHelpMe03, imRules03});
    records->setGroup({imNewGame03, imHelpMe03, imRules03});
    helpMe->setGroup({imNewGame03, imRecords03, imRules03});
    rules->setGroup({imNewGame03, imRecords03, imHelpMe03});
    button(imMinimize01, imMinimize03, false, [this] { imMinimize03MouseUp(); })->setGroup({imExit03});
    button(imExit01, imExit03, false, [this] { imExit03MouseUp(); })->setGroup({imMinimize03});
    button(imMLoad2, imMLoad1, false, [this] { imMLoad1MouseUp(); });
    button(imMSave2, imMSave1, false, [this] { imMSave1MouseUp(); });

    connect(imMPause2, &PictureControl::mouseMoved, this, &TfrmZelvo::imMPause2MouseMove);
    connect(imMPause1, &PictureControl::clicked, this, &TfrmZelvo::imMPause1Click);
    connect(imMPause3, &PictureControl::clicked, this, &TfrmZelvo::imMPause3Click);
    connect(imMSound2, &PictureControl::mouseMoved, this, &TfrmZelvo::imMSound2MouseMove);
    connect(imMSound1, &PictureControl::clicked, this, &TfrmZelvo::imMSound1Click);
    connect(imMSound3, &PictureControl::clicked, this, &TfrmZelvo::imMSound3Click);
    buildCommands();
}

void TfrmZelvo::connectTimers()
{
    connect(&Timer, &platform::GameTimer::ticked, this, &TfrmZelvo::TimerTimer);
    connect(&DelTimer, &platform::GameTimer::ticked, this, &TfrmZelvo::DelTimerTimer);
    connect(&TimerMoveUP, &platform::GameTimer::ticked, this, &TfrmZelvo::TimerMoveUPTimer);
    connect(&TimerMoveDown, &platform::GameTimer::ticked, this, &TfrmZelvo::TimerMoveDownTimer);
    connect(&ShowTimer, &platform::GameTimer::ticked, this, &TfrmZelvo::ShowTimerTimer);
}

void TfrmZelvo::FormCreate()
{
    StartupDir = QDir::currentPath();
    // Before any step that may fail: every later sound is opened from here.
    m_sounds.setFolder(StartupDir);
    showBestResult();
    readOptions();
    checkSoundFiles();
}

void TfrmZelvo::readOptions()
{
    const std::vector<storage::DesignPlace> windows{{Options::MainWindowLines, DesignPosition.x(), DesignPosition.y()},
        {Options::AboutLines, TfrmAbout::DesignPosition.x(), TfrmAbout::DesignPosition.y()},
        {Options::DialogLines, TfrmDialog::DesignPosition.x(), TfrmDialog::DesignPosition.y()},
        {Options::HelpLines, TfrmHelp::DesignPosition.x(), TfrmHelp::DesignPosition.y()},
        {Options::RecordsLines, TfrmRecords::DesignPosition.x(), TfrmRecords::DesignPosition.y()}};
    switch (ListBox1.read(StartupDir, windows)) {
    case Options::Reading::NoFile:
        return;
    case Options::Reading::Whole:
        break;
    case Options::Reading::Completed:
        platform::showError(QCoreApplication::translate("Zelvo", "Ошибка"),
            QCoreApplication::translate("Zelvo",
                "Файл настроек options.dat был повреждён и восстановлен. "
                "Прежний файл сохранён как options.dat.bak."));
        break;
    case Options::Reading::CompletedUncopied:
        platform::showError(QCoreApplication::translate("Zelvo", "Ошибка"),
            QCoreApplication::translate("Zelvo",
                "Файл настроек options.dat повреждён: недостающие настройки взяты по умолчанию. "
                "Копию файла сохранить не удалось, поэтому он останется как есть."));
        break;
    }
    showBestResult();
    restorePosition(*this, ListBox1, Options::MainWindowLines);
    setSoundOn(!ListBox1.soundOff());
}

void TfrmZelvo::storeState()
{
    storePosition(keptPlace(), ListBox1, Options::MainWindowLines);
    ListBox1.setSoundOff(m_sounds.keptOff());
    ListBox1.write();
}

void TfrmZelvo::showBestResult()
{
    Label1->setText(ListBox1.bestResult());
}

void TfrmZelvo::checkSoundFiles()
{
    // The first game's time is the player's: it does not run while a message of the
    // check waits to be read.
    const ClockHold hold(Timer, *imGameOver);
    if (m_sounds.start() == GameSounds::Start::FilesMissing) {
        setSoundOn(false);
        platform::showError(QCoreApplication::translate("Zelvo", "Ошибка"),
            QCoreApplication::translate("Zelvo", "Звуковые файлы не найдены."));
    }
}

void TfrmZelvo::tellSoundLost(const QString& why)
{
    setSoundOn(false);
    imMSound1->hide();
    // A sound that failed is told in the standard error box, as every failure of the
    // platform is; only the start-up warning is the game's own message.
    platform::showErrorBox(
        QCoreApplication::translate("Zelvo", "Звук отключён до следующего запуска игры. %1.").arg(why));
}

void TfrmZelvo::setSoundOn(bool on)
{
    const QScopeGuard told([this] { tellSwitches(); });
    m_sounds.setOn(on);
    imMSound2->setVisible(!on);
}

void TfrmZelvo::Image2Click(int x, int y)
{
    takeOverFromKeyboard();
    if (const std::optional<engine::Cell> cell = geometry::cellAt(x, y))
        m_game.clickCell(*cell);
}

void TfrmZelvo::takeOverFromKeyboard()
{
    m_commandRing->clear();
    m_cursor.reset();
    updateCursor();
}

// A ball dragged onto one of its four neighbours tries that swap; any other drag plays
// nothing.
void TfrmZelvo::dropOnBoard(QPoint release)
{
    const std::optional<QPoint> press = std::exchange(m_boardPress, std::nullopt);
    if (!press)
        return;
    const auto target = std::ranges::find(CellImages, childAt(release));
    const std::optional<engine::Cell> from = geometry::cellAt(press->x(), press->y());
    if (target == CellImages.end() || !from)
        return;
    const int index = static_cast<int>(target - CellImages.begin());
    const engine::Cell to = engine::cellOf(index);
    if (std::abs(to.column - from->column) + std::abs(to.row - from->row) != 1)
        return;
    takeOverFromKeyboard();
    m_game.dragBall(*from, to);
}

void TfrmZelvo::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    platform::guarded([&] { handled = runKeyCommand(event->keyCombination()); });
    if (!handled)
        FormWindow::keyPressEvent(event);
}

// Every key does what a click on its button or cell does, through the same handler,
// and nothing where that button would not react. A letter is its physical key, in the
// Russian layout as in the Latin one.
bool TfrmZelvo::runKeyCommand(QKeyCombination key)
{
    const Qt::Key pressed = latinKey(key.key());
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers() & ~Qt::KeypadModifier;
    const std::optional<KeyCommand> command = keyCommand(KeyWindow::Main, QKeyCombination(modifiers, pressed));
    if (!command)
        return false;
    switch (*command) {
    case KeyCommand::MoveCursor: {
        m_commandRing->clear();
        const auto step = [pressed](Qt::Key back, Qt::Key on) { return pressed == back ? -1 : pressed == on ? 1 : 0; };
        moveCursor({.columns = step(Qt::Key_Left, Qt::Key_Right), .rows = step(Qt::Key_Up, Qt::Key_Down)});
        break;
    }
    case KeyCommand::PlayCell:
        // On a command Tab went to, the keys press it.
        if (AccessibleCommand* command = m_commandRing->focused())
            command->press();
        // A hidden board takes no clicks.
        else if (m_cursor && !isPaused())
            m_game.clickCell(*m_cursor);
        break;
    case KeyCommand::NewGame:
        pressButton(&TfrmZelvo::imNewGame03MouseUp);
        break;
    case KeyCommand::Results:
        pressButton(&TfrmZelvo::imRecords03MouseUp);
        break;
    case KeyCommand::Help:
        pressButton(&TfrmZelvo::imHelpMe03MouseUp);
        break;
    case KeyCommand::About:
        pressButton(&TfrmZelvo::imRules03MouseUp);
        break;
    case KeyCommand::Pause:
        togglePause();
        break;
    case KeyCommand::Sound:
        toggleSound();
        break;
    case KeyCommand::ReadClock:
        tellTimeLeft();
        break;
    case KeyCommand::Load:
        pressButton(&TfrmZelvo::imMLoad1MouseUp);
        break;
    case KeyCommand::Save:
        if (imMSave2->isEnabled())
            pressButton(&TfrmZelvo::imMSave1MouseUp);
        break;
    case KeyCommand::Minimise:
        pressButton(&TfrmZelvo::imMinimize03MouseUp);
        break;
    case KeyCommand::Exit:
        pressButton(&TfrmZelvo::imExit03MouseUp);
        break;
    case KeyCommand::WindowSize:
        changeWindowSize();
        break;
    case KeyCommand::Motion:
        switchMotion();
        break;
    case KeyCommand::CloseWindow:
        // The side windows' command: nothing stands over the main window to close.
        return false;
    }
    return true;
}

void TfrmZelvo::togglePause()
{
    // Pausing refuses a finished game by itself.
    if (isPaused())
        switchByKey(&TfrmZelvo::imMPause3Click, imMPause3, imMPause1);
    else
        imMPause1Click();
}

void TfrmZelvo::toggleSound()
{
    if (isSoundOn())
        switchByKey(&TfrmZelvo::imMSound3Click, imMSound3, imMSound1);
    else if (m_sounds.canBeSwitchedOn())
        imMSound1Click();
}

bool TfrmZelvo::focusNextPrevChild(bool next)
{
    m_commandRing->step(next);
    // Back on the board, the cursor is the focus again.
    if (!m_commandRing->focused())
        m_boardAccessible->announceFocus();
    return true;
}

void TfrmZelvo::tellSwitches()
{
    m_pauseSwitch->tellState();
    m_soundSwitch->tellState();
    m_commandRing->follow();
}

void TfrmZelvo::pressButton(void (TfrmZelvo::*command)())
{
    m_sounds.play(Effect::Click);
    (this->*command)();
}

// The handler leaves the switch in the hover look that the pointer on it would show after
// a click; a key leaves that look only where the pointer is on the switch.
void TfrmZelvo::switchByKey(void (TfrmZelvo::*handler)(), const PictureControl* shownLook, PictureControl* hoverLook)
{
    const bool pointed = shownLook->underMouse();
    (this->*handler)();
    if (!pointed)
        hoverLook->hide();
}

// Qt sizes every window once, as the program starts; a change at run time would have to
// make all five windows anew in the middle of a game.
void TfrmZelvo::changeWindowSize()
{
    m_preferences.scale = storage::nextScale(m_preferences.scale);
    const QString size = sizeText(m_preferences.scale);
    keepPreferences(QCoreApplication::translate("Zelvo", "Размер окна"),
        QCoreApplication::translate("Zelvo", "Со следующего запуска игры её окна будут размером %1.").arg(size),
        QCoreApplication::translate("Zelvo", "Размер окна %1 не удалось запомнить: файл settings.ini не записывается.")
            .arg(size));
}

void TfrmZelvo::switchMotion()
{
    m_preferences.motion = !m_preferences.motion;
    if (!m_preferences.motion)
        motionLayer->clear();
    const QString state = m_preferences.motion ? QCoreApplication::translate("Zelvo", "включено")
                                               : QCoreApplication::translate("Zelvo", "выключено");
    keepPreferences(QCoreApplication::translate("Zelvo", "Плавное движение"),
        QCoreApplication::translate("Zelvo", "Плавное движение %1.").arg(state),
        QCoreApplication::translate(
            "Zelvo", "Плавное движение %1 только до выхода из игры: файл settings.ini не записывается.")
            .arg(state));
}

// A change shows nothing by itself (the size not before the next start), so the box says
// it was made, or why it holds for this run only; the game waits while the player reads.
void TfrmZelvo::keepPreferences(const QString& caption, const QString& kept, const QString& notKept)
{
    const ClockHold hold(Timer, *imGameOver);
    if (m_preferences.write(StartupDir))
        platform::showInformation(caption, kept);
    else
        platform::showError(QCoreApplication::translate("Zelvo", "Ошибка"), notKept);
}

void TfrmZelvo::moveCursor(CursorStep step)
{
    if (isPaused() || isGameOver())
        return;
    if (!m_cursor) {
        // It appears on the selected ball, or in the top left corner.
        m_cursor = m_game.isBallSelected() ? m_game.selectedCell() : engine::Cell{};
    } else {
        m_cursor->column = std::clamp(m_cursor->column + step.columns, 0, engine::BoardSize - 1);
        m_cursor->row = std::clamp(m_cursor->row + step.rows, 0, engine::BoardSize - 1);
    }
    updateCursor();
}

void TfrmZelvo::playCellByAccess(engine::Cell cell, bool play)
{
    if (isPaused() || isGameOver())
        return;
    m_cursor = cell;
    updateCursor();
    if (play)
        m_game.clickCell(cell);
}

void TfrmZelvo::updateCursor()
{
    if (m_cursor)
        imCursor->move(geometry::BoardLeft + geometry::Pitch * m_cursor->column,
            geometry::BoardTop + geometry::Pitch * m_cursor->row);
    imCursor->setVisible(m_cursor && !isPaused());
    const std::optional<engine::Cell> shown = imCursor->isVisibleTo(this) ? m_cursor : std::nullopt;
    if (shown != std::exchange(m_toldCursor, shown) && shown)
        m_boardAccessible->announceFocus();
}

QList<QObject*> TfrmZelvo::accessibleParts() const
{
    QList<QObject*> parts{Label2, lblTime_H, lblTime_M, lblTime_S, Label1};
    parts.append(QList<QObject*>(m_menuCommands.begin(), m_menuCommands.end()));
    parts.append(m_boardAccessible);
    for (PictureControl* sign : {imGameOver, imPause}) {
        if (!sign->isHidden())
            parts.append(sign);
    }
    parts.append(QList<QObject*>(m_barCommands.begin(), m_barCommands.end()));
    if (!m_announcer->isHidden())
        parts.append(m_announcer);
    return parts;
}

void TfrmZelvo::DelTimerTimer()
{
    motionLayer->endMoves();
    m_game.runRemovalPhase();
}

void TfrmZelvo::TimerTimer()
{
    m_game.tickClock();
    // The end says itself; the last seconds before it are told at 10 and 5.
    const engine::ClockValue left = m_game.clock();
    if (left.hours == 0 && left.minutes == 0 && (left.seconds == 10 || left.seconds == 5))
        tellTimeLeft();
}

void TfrmZelvo::tellTimeLeft()
{
    m_announcer->say(announcements::timeLeft(m_game.clock()));
}

void TfrmZelvo::tellPlace(int place)
{
    m_announcer->say(announcements::place(place));
}

void TfrmZelvo::tellPaid(int paid, bool inAChain)
{
    m_announcer->say(announcements::paid(paid, inAChain));
}

void TfrmZelvo::TimerMoveUPTimer()
{
    m_game.lowerBouncingBall();
}

void TfrmZelvo::TimerMoveDownTimer()
{
    m_game.raiseBouncingBall();
}

void TfrmZelvo::FONMouseMove()
{
    for (PictureControl* hover : {imNewGame03, imRules03, imRecords03, imHelpMe03, imMinimize03, imExit03, imMPause1,
             imMSound1, imMLoad1, imMSave1})
        hover->hide();
}

void TfrmZelvo::imMPause2MouseMove()
{
    if (!isGameOver())
        imMPause1->show();
}

void TfrmZelvo::imMPause1Click()
{
    const QScopeGuard told([this] { tellSwitches(); });
    // A finished game is not paused: its clock must never run again.
    if (isGameOver())
        return;
    imMPause1->hide();
    imMPause2->hide();
    m_sounds.play(Effect::Click);
    setCellsVisible(false);
    motionLayer->clear();
    // A press on the board that is now hidden clicks nothing when it is released.
    m_boardPress.reset();
    imPause->show();
    m_announcer->say(announcements::paused(true));
    updateCursor();
    Timer.setEnabled(false);
    m_game.StopBounce();
}

void TfrmZelvo::imMPause3Click()
{
    const QScopeGuard told([this] { tellSwitches(); });
    imMPause1->show();
    imMPause2->show();
    m_sounds.play(Effect::Click);
    setCellsVisible(true);
    imPause->hide();
    m_announcer->say(announcements::paused(false));
    updateCursor();
    // A game that ended while paused shows its board again, but its clock stays stopped.
    if (!isGameOver())
        Timer.setEnabled(true);
}

void TfrmZelvo::setCellsVisible(bool visible)
{
    for (PictureControl* cell : CellImages)
        cell->setVisible(visible);
}

void TfrmZelvo::imMSound2MouseMove()
{
    if (m_sounds.canBeSwitchedOn())
        imMSound1->show();
}

void TfrmZelvo::imMSound1Click()
{
    const QScopeGuard told([this] { tellSwitches(); });
    imMSound1->hide();
    if (!m_sounds.switchOn())
        return;
    imMSound2->hide();
    m_sounds.play(Effect::SwitchClick);
    // A sound that failed to play has been told in a box, with the sound off again.
    if (isSoundOn())
        m_announcer->say(announcements::sound(true));
}

void TfrmZelvo::imMSound3Click()
{
    const QScopeGuard told([this] { tellSwitches(); });
    imMSound1->show();
    setSoundOn(false);
    m_announcer->say(announcements::sound(false));
    m_sounds.play(Effect::SwitchClick);
}

void TfrmZelvo::imNewGame03MouseUp()
{
    if (!isGameOver()
        && !platform::askYesNo(QCoreApplication::translate("Zelvo", "Внимание"),
            QCoreApplication::translate("Zelvo", "Прервать текущую игру?")))
        return;
    // The game may have ended while the question was open; then it has been ranked.
    if (!isGameOver()) {
        // Stopped, so that the clock cannot run out inside the ranking and rank the same
        // game again; a ranking that fails leaves the game to play on.
        ClockHold clock(Timer, *imGameOver);
        frmRecords->CheckNewRecord();
    }
    imGameOver->hide();
    m_game.StartNewGame();
    updateCursor();
}

void TfrmZelvo::imRecords03MouseUp()
{
    frmRecords->showModal();
}

void TfrmZelvo::imHelpMe03MouseUp()
{
    frmHelp->showModal();
}

void TfrmZelvo::imRules03MouseUp()
{
    frmAbout->showModal();
}

void TfrmZelvo::ShowTimerTimer()
{
    ShowTimer.setEnabled(false);
    // The player may have had the results open since before the end: the ranking has
    // filled in their rows there, and the name dialog handed the keyboard back to them.
    frmRecords->showNewResult();
}

void TfrmZelvo::imMLoad1MouseUp()
{
    ClockHold clock(Timer, *imGameOver);
    const std::optional<QString> path = platform::chooseFile(
        {platform::FileRequest::Purpose::Open, StartupDir, {SavedGame::OpenFilter}, QString(), this});
    if (!path)
        return;
    storage::removeUnfinishedWrites(QFileInfo(*path).dir());
    storage::LineList file;
    file.loadFromFile(*path);
    // Checked whole first: a file that is refused changes nothing.
    const SavedGame loaded = SavedGame::read(file, *path);
    SaveList = file;
    m_game.restore({loaded.score.toStdString(), loaded.hours.toStdString(), loaded.minutes.toStdString(),
                       loaded.seconds.toStdString()},
        loaded.board);
    imGameOver->hide();
    imMSave2->setEnabled(true);
    // A paused game stays paused, its clock stopped until it is resumed.
    clock.runAfter(!isPaused());
}

void TfrmZelvo::imMSave1MouseUp()
{
    // A press taken before the game ended still releases here.
    if (isGameOver())
        return;
    ClockHold clock(Timer, *imGameOver);
    const std::optional<QString> path = platform::chooseFile({platform::FileRequest::Purpose::Save, StartupDir,
        {SavedGame::OpenFilter, SavedGame::AllFilesFilter}, SavedGame::Suffix, this});
    if (!path)
        return;
    // A game that ended under the dialog has been ranked: a copy of it would let the
    // same score into the table again.
    if (isGameOver()) {
        platform::showInformation(QCoreApplication::translate("Zelvo", "Внимание"),
            QCoreApplication::translate(
                "Zelvo", "Игра окончилась, пока было открыто окно сохранения, поэтому она не сохранена."));
        return;
    }
    const engine::ScoreAndClock shown = m_game.scoreAndClock();
    const SavedGame saved{QString::fromStdString(shown.score), QString::fromStdString(shown.hours),
        QString::fromStdString(shown.minutes), QString::fromStdString(shown.seconds), m_game.board()};
    saved.write(SaveList);
    storage::removeUnfinishedWrites(QFileInfo(*path).dir());
    SaveList.saveToFile(*path);
}

void TfrmZelvo::imMinimize03MouseUp()
{
    showMinimized();
}

void TfrmZelvo::imExit03MouseUp()
{
    // Leaving the event loop, rather than ending the process here, lets shut-down run
    // its course once: every window's destruction handler, then the options file.
    QApplication::quit();
}

void TfrmZelvo::setCellPicture(int index, int colour)
{
    static constexpr std::array<const char*, engine::ColourCount> colourNames{QT_TRANSLATE_NOOP("Zelvo", "оранжевый"),
        QT_TRANSLATE_NOOP("Zelvo", "розовый"), QT_TRANSLATE_NOOP("Zelvo", "синий"),
        QT_TRANSLATE_NOOP("Zelvo", "красный"), QT_TRANSLATE_NOOP("Zelvo", "голубой"),
        QT_TRANSLATE_NOOP("Zelvo", "фиолетовый"), QT_TRANSLATE_NOOP("Zelvo", "белый"),
        QT_TRANSLATE_NOOP("Zelvo", "зелёный")};
    // Cells are given their ball again after every bounce; only a new one is named anew.
    if (!CellImages[index]->setPicture(BallImages[colour]))
        return;
    const engine::Cell cell = engine::cellOf(index);
    CellImages[index]->setAccessibleName(QCoreApplication::translate("Zelvo", "%1 шарик, столбец %2, строка %3")
                                             .arg(QCoreApplication::translate("Zelvo", colourNames[colour]))
                                             .arg(cell.column + 1)
                                             .arg(cell.row + 1));
}

void TfrmZelvo::setCellLook(int index, geometry::CellLook look)
{
    const geometry::CellRect rect = geometry::rectOf(engine::cellOf(index), look);
    CellImages[index]->setGeometry(rect.left, rect.top, rect.size, rect.size);
}

void TfrmZelvo::setCellVisible(int index, bool visible)
{
    CellImages[index]->setVisible(visible);
}

std::string TfrmZelvo::caption(Caption which) const
{
    return m_captions[static_cast<int>(which)]->text().toStdString();
}

void TfrmZelvo::setCaption(Caption which, const std::string& text)
{
    m_captions[static_cast<int>(which)]->setText(QString::fromStdString(text));
}

void TfrmZelvo::setTimerEnabled(TimerName timer, bool enabled)
{
    // A cycle that ends, however it ends, leaves no ball on its way.
    if (timer == TimerName::DelTimer && !enabled)
        motionLayer->endMoves();
    m_timers[static_cast<int>(timer)]->setEnabled(enabled);
    if ((timer == TimerName::TimerMoveUP || timer == TimerName::TimerMoveDown)
        && !std::exchange(m_selectionToTell, true)) {
        QTimer::singleShot(0, this, [this] {
            m_selectionToTell = false;
            m_boardAccessible->announceSelection();
        });
    }
}

bool TfrmZelvo::isTimerEnabled(TimerName timer) const
{
    return m_timers[static_cast<int>(timer)]->isEnabled();
}

void TfrmZelvo::showGameOver(engine::Ending ending)
{
    showGameOverSign(ending);
    imGameOver->show();
    m_announcer->say(announcements::gameOver(ending, QString::number(m_game.score())));
    // The keyboard has nothing left to play on a finished board.
    m_cursor.reset();
    updateCursor();
}

void TfrmZelvo::showGameOverSign(engine::Ending ending)
{
    imGameOver->setPicture(windowPicture(
        Window, layoutText(ending == engine::Ending::TimeUp ? layout::GameOverTimeUp : layout::GameOverNoMoves)));
}

void TfrmZelvo::endPause()
{
    const QScopeGuard told([this] { tellSwitches(); });
    imPause->hide();
    imMPause2->show();
}

void TfrmZelvo::setSaveEnabled(bool enabled)
{
    imMSave2->setEnabled(enabled);
    // A hover look left under a resting pointer would still take clicks.
    if (!enabled)
        imMSave1->hide();
}

void TfrmZelvo::playSound(engine::Sound sound)
{
    switch (sound) {
    case engine::Sound::Selection:
        m_sounds.play(Effect::Selection);
        break;
    case engine::Sound::Removal:
        m_sounds.play(Effect::Removal);
        break;
    case engine::Sound::GameOver:
        m_sounds.play(Effect::GameOver);
        break;
    }
}

engine::Ranking TfrmZelvo::checkNewRecord()
{
    if (frmRecords->isRanking())
        return engine::Ranking::UnderWay;
    return frmRecords->CheckNewRecord() ? engine::Ranking::Entered : engine::Ranking::Missed;
}

void TfrmZelvo::showSwap(engine::Cell a, engine::Cell b)
{
    if (!m_preferences.motion)
        return;
    const auto ballAt
        = [this](engine::Cell cell) { return CellImages[engine::cellIndex(cell.column, cell.row)]->picture(); };
    motionLayer->startMoves({{ballAt(a), b, a}, {ballAt(b), a, b}});
}

void TfrmZelvo::showFalls(const std::array<int, engine::CellCount>& fromRow)
{
    if (!m_preferences.motion || isPaused())
        return;
    std::vector<MotionLayer::Move> falls;
    for (int index = 0; index < engine::CellCount; ++index) {
        const engine::Cell cell = engine::cellOf(index);
        if (fromRow[index] != cell.row)
            falls.push_back({CellImages[index]->picture(), {cell.column, fromRow[index]}, cell});
    }
    motionLayer->startMoves(std::move(falls));
}

void TfrmZelvo::showChain(const engine::RemovalList& found)
{
    if (!m_preferences.motion || isPaused())
        return;
    motionLayer->showChain({found.entries.begin(), found.entries.begin() + found.count});
}

} // namespace zelvo::windows
