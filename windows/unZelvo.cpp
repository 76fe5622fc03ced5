#include "windows/unZelvo.h"

#include "platform/ErrorBox.h"
#include "platform/MessageBoxes.h"
#include "storage/SavedGame.h"
#include "windows/AccessibleWindow.h"
#include "windows/Announcer.h"
#include "windows/ClockHold.h"
#include "windows/WindowPosition.h"
#include "windows/layout/MainWindowLayout.h"
// For the side windows' design places, which complete an options file that lacks theirs.
#include "windows/unAbout.h"
#include "windows/unHelp.h"
#include "windows/unRecords.h"
#include "windows/un_Dialog.h"

#include <QCoreApplication>
#include <QDir>

#include <utility>

namespace zelvo::windows {

using storage::Options;
using storage::SavedGame;

TfrmZelvo* frmZelvo = nullptr;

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
    m_game.choosePace(m_preferences.pace);
    m_game.dealFirstBoard();
    // The start values wiped out what the first board's runs paid, and so what was said of it.
    m_announcer->clear();
}

TfrmZelvo::~TfrmZelvo() = default;

void TfrmZelvo::FormCreate()
{
    StartupDir = QDir::currentPath();
    // Before any step that may fail: every later sound is opened from here.
    m_sounds.setFolder(StartupDir);
    showBestResult();
    // Apart, so that a table that cannot be read keeps nothing else from starting.
    platform::guarded([this] { readUntimedRecords(); });
    readOptions();
    checkSoundFiles();
}

void TfrmZelvo::readUntimedRecords()
{
    tellRepair(m_untimedRecords.read(StartupDir),
        QCoreApplication::translate("Zelvo",
            "Файл рекордов без времени untimed.dat был повреждён и восстановлен. "
            "Прежний файл сохранён как untimed.dat.bak."),
        QCoreApplication::translate("Zelvo",
            "Файл рекордов без времени untimed.dat повреждён: недостающие строки взяты по умолчанию. "
            "Копию файла сохранить не удалось, поэтому он останется как есть."));
    showBestResult();
}

void TfrmZelvo::readOptions()
{
    const std::vector<storage::DesignPlace> windows{{Options::MainWindowLines, DesignPosition.x(), DesignPosition.y()},
        {Options::AboutLines, TfrmAbout::DesignPosition.x(), TfrmAbout::DesignPosition.y()},
        {Options::DialogLines, TfrmDialog::DesignPosition.x(), TfrmDialog::DesignPosition.y()},
        {Options::HelpLines, TfrmHelp::DesignPosition.x(), TfrmHelp::DesignPosition.y()},
        {Options::RecordsLines, TfrmRecords::DesignPosition.x(), TfrmRecords::DesignPosition.y()}};
    const Options::Reading reading = ListBox1.read(StartupDir, windows);
    if (reading == Options::Reading::NoFile)
        return;
    tellRepair(reading,
        QCoreApplication::translate("Zelvo",
            "Файл настроек options.dat был повреждён и восстановлен. "
            "Прежний файл сохранён как options.dat.bak."),
        QCoreApplication::translate("Zelvo",
            "Файл настроек options.dat повреждён: недостающие настройки взяты по умолчанию. "
            "Копию файла сохранить не удалось, поэтому он останется как есть."));
    showBestResult();
    restorePosition(*this, ListBox1, Options::MainWindowLines);
    setSoundOn(!ListBox1.soundOff());
}

void TfrmZelvo::tellRepair(storage::RecordsTable::Reading reading, const QString& repaired, const QString& uncopied)
{
    using Reading = storage::RecordsTable::Reading;
    if (reading == Reading::Completed || reading == Reading::CompletedUncopied)
        platform::showError(
            QCoreApplication::translate("Zelvo", "Ошибка"), reading == Reading::Completed ? repaired : uncopied);
}

void TfrmZelvo::storeState()
{
    storePosition(keptPlace(), ListBox1, Options::MainWindowLines);
    ListBox1.setSoundOff(m_sounds.keptOff());
    // Each file on its own: one that cannot be written keeps the other from nothing.
    platform::guarded([this] { ListBox1.write(); });
    m_untimedRecords.write();
}

storage::RecordsTable& TfrmZelvo::recordsOfPace()
{
    if (m_game.isTimed())
        return ListBox1;
    return m_untimedRecords;
}

void TfrmZelvo::showBestResult()
{
    Label1->setText(recordsOfPace().bestResult());
}

void TfrmZelvo::checkSoundFiles()
{
    // The first game's time is the player's: it does not run while a message of the
    // check waits to be read.
    const ClockHold hold(Timer, m_game);
    if (m_sounds.start() == GameSounds::Start::FilesMissing) {
        setSoundOn(false);
        platform::showError(QCoreApplication::translate("Zelvo", "Ошибка"),
            QCoreApplication::translate("Zelvo", "Звуковые файлы не найдены."));
    }
}

} // namespace zelvo::windows
