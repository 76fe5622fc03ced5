#pragma once

// Every key the game knows, in one table: the main window and the side windows run their
// commands from it, the art tool draws the help picture's key rows from it, and a test
// holds the README's key table to it. Plain data over Qt's key names, so that the art
// tool takes it without Qt Widgets.

#include <QStringView>
#include <Qt>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace zelvo::windows {

enum class KeyCommand {
    MoveCursor,
    PlayCell,
    NewGame,
    Results,
    Help,
    About,
    Pause,
    Sound,
    ReadClock,
    ReadRow,
    ReadColumn,
    ReadScore,
    Load,
    Save,
    Minimise,
    Exit,
    WindowSize,
    Motion,
    // The side windows' one command.
    CloseWindow,
};

enum class KeyWindow { Main, Side };

constexpr KeyWindow windowOf(KeyCommand command)
{
    return command == KeyCommand::CloseWindow ? KeyWindow::Side : KeyWindow::Main;
}

// The keys of one command: up to four, each with exactly the modifiers it wants.
class KeyChords {
public:
    template <typename... Chord>
    constexpr KeyChords(Chord... chords)
        : m_chords{QKeyCombination(chords)...}
        , m_count(sizeof...(chords))
    {
    }

    constexpr std::span<const QKeyCombination> all() const { return {m_chords.data(), m_count}; }

private:
    std::array<QKeyCombination, 4> m_chords;
    std::size_t m_count;
};

// Where an entry stands among the help picture's key rows: its row, and its column, 0 or
// 1. An entry alone on its row runs the whole width.
//
// The picture has room for no more rows than it shows; an entry it has no room for stands
// at NoSpot, left out of the picture until its rows are laid out anew, and the help's text
// names it after the others.
struct HelpSpot {
    int row;
    int column;

    constexpr bool drawn() const { return row >= 0; }
    // The order the help's text names the entries in: row by row, those left out last.
    constexpr std::pair<int, int> readingOrder() const
    {
        return {drawn() ? row : std::numeric_limits<int>::max(), column};
    }
};
inline constexpr HelpSpot NoSpot{-1, 0};

// A command's keys and what it does, in words.
struct KeyWords {
    std::string_view keys;
    std::string_view action;
};

struct KeyEntry {
    KeyCommand command;
    KeyChords chords;
    HelpSpot helpSpot;
    // As the help picture shows them, in the source language of the game's translations (the
    // English edition's help shows their translations). An action that has a button bears
    // the button's name.
    KeyWords russian;
    // As the README's key table says them, row by row in the order of this table.
    KeyWords english;

    // The words a screen reader hears in the help of the edition named, before they are
    // translated: the README's in the README's language, the help picture's in any other.
    const KeyWords& spokenWords(QStringView edition) const { return edition == ReadmeLanguage ? english : russian; }

    // The language the README is written in, and with it the `english` words.
    static constexpr QStringView ReadmeLanguage = u"en";
};

inline constexpr std::array KeyTable{
    KeyEntry{KeyCommand::MoveCursor, {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}, {0, 0},
        {QT_TRANSLATE_NOOP("Zelvo", "Стрелки"), QT_TRANSLATE_NOOP("Zelvo", "курсор")},
        {"arrows", "show the cursor and move it over the board"}},
    KeyEntry{KeyCommand::PlayCell, {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}, {1, 0},
        {QT_TRANSLATE_NOOP("Zelvo", "Пробел, Enter"), QT_TRANSLATE_NOOP("Zelvo", "как щелчок по шарику")},
        {"Space, Enter", "act on the ball under the cursor, as a click does"}},
    KeyEntry{KeyCommand::NewGame, {Qt::Key_F2, Qt::ControlModifier | Qt::Key_N}, {2, 0},
        {"F2, Ctrl+N", QT_TRANSLATE_NOOP("Zelvo", "новая игра")}, {"F2, Ctrl+N", "new game"}},
    KeyEntry{KeyCommand::Results, {Qt::Key_F4}, {3, 0}, {"F4", QT_TRANSLATE_NOOP("Zelvo", "рекорды")},
        {"F4", "high scores"}},
    KeyEntry{KeyCommand::Help, {Qt::Key_F1}, {4, 0}, {"F1", QT_TRANSLATE_NOOP("Zelvo", "помощь")}, {"F1", "help"}},
    KeyEntry{KeyCommand::About, {Qt::ShiftModifier | Qt::Key_F1}, {5, 0},
        {"Shift+F1", QT_TRANSLATE_NOOP("Zelvo", "об игре")}, {"Shift+F1", "about"}},
    KeyEntry{KeyCommand::Pause, {Qt::Key_P, Qt::Key_Pause}, {6, 0}, {"P, Pause", QT_TRANSLATE_NOOP("Zelvo", "пауза")},
        {"P, Pause", "pause and resume"}},
    KeyEntry{
        KeyCommand::Sound, {Qt::Key_S}, {6, 1}, {"S", QT_TRANSLATE_NOOP("Zelvo", "звук")}, {"S", "sound on and off"}},
    KeyEntry{KeyCommand::ReadClock, {Qt::Key_T}, {0, 1}, {"T", QT_TRANSLATE_NOOP("Zelvo", "время")},
        {"T", "say the time left (screen reader)"}},
    KeyEntry{KeyCommand::ReadRow, {Qt::Key_R}, NoSpot, {"R", QT_TRANSLATE_NOOP("Zelvo", "строка")},
        {"R", "say the colours of the cursor's row (screen reader)"}},
    KeyEntry{KeyCommand::ReadColumn, {Qt::Key_C}, NoSpot, {"C", QT_TRANSLATE_NOOP("Zelvo", "столбец")},
        {"C", "say the colours of the cursor's column (screen reader)"}},
    KeyEntry{KeyCommand::ReadScore, {Qt::Key_I}, NoSpot, {"I", QT_TRANSLATE_NOOP("Zelvo", "очки")},
        {"I", "say the score (screen reader)"}},
    KeyEntry{KeyCommand::Load, {Qt::ControlModifier | Qt::Key_O}, {2, 1},
        {"Ctrl+O", QT_TRANSLATE_NOOP("Zelvo", "открыть")}, {"Ctrl+O", "load"}},
    KeyEntry{KeyCommand::Save, {Qt::ControlModifier | Qt::Key_S}, {3, 1},
        {"Ctrl+S", QT_TRANSLATE_NOOP("Zelvo", "записать")}, {"Ctrl+S", "save"}},
    KeyEntry{KeyCommand::Minimise, {Qt::ControlModifier | Qt::Key_M}, {4, 1},
        {"Ctrl+M", QT_TRANSLATE_NOOP("Zelvo", "свернуть")}, {"Ctrl+M", "minimise"}},
    KeyEntry{KeyCommand::Exit, {Qt::ControlModifier | Qt::Key_Q}, {5, 1},
        {"Ctrl+Q", QT_TRANSLATE_NOOP("Zelvo", "выход")}, {"Ctrl+Q", "exit"}},
    KeyEntry{KeyCommand::WindowSize, {Qt::Key_Z}, {7, 0}, {"Z", QT_TRANSLATE_NOOP("Zelvo", "размер окна")},
        {"Z", "window size 1×, 1.5×, 2×, from the next start"}},
    KeyEntry{KeyCommand::Motion, {Qt::Key_A}, {7, 1}, {"A", QT_TRANSLATE_NOOP("Zelvo", "движение")},
        {"A", "smooth motion on and off"}},
    KeyEntry{KeyCommand::CloseWindow, {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}, {8, 0},
        {"Esc, Enter", QT_TRANSLATE_NOOP("Zelvo", "закрыть окно поверх игры")},
        {"Escape, Enter", "close the window over the game"}},
};

// Whether the command changes one of the player's preferences, which the game keeps from
// one start to the next; the help names their keys on a row of their own, under the others.
constexpr bool changesPreference(KeyCommand command)
{
    return command == KeyCommand::Sound || command == KeyCommand::WindowSize || command == KeyCommand::Motion;
}

// The keys of the commands that change a preference, in the order of the table: "S, Z, A".
inline std::string preferenceKeys()
{
    std::string keys;
    for (const KeyEntry& entry : KeyTable) {
        if (changesPreference(entry.command))
            keys.append(keys.empty() ? "" : ", ").append(entry.russian.keys);
    }
    return keys;
}

// What the help's last row says of those keys.
inline constexpr std::string_view PreferenceKeysAction = QT_TRANSLATE_NOOP("Zelvo", "настройки, игра их запоминает");

// The command that `pressed` runs in `window`, if any.
constexpr std::optional<KeyCommand> keyCommand(KeyWindow window, QKeyCombination pressed)
{
    for (const KeyEntry& entry : KeyTable) {
        if (windowOf(entry.command) != window)
            continue;
        for (const QKeyCombination chord : entry.chords.all()) {
            if (chord == pressed)
                return entry.command;
        }
    }
    return std::nullopt;
}

} // namespace zelvo::windows
