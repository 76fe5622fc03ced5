#pragma once

// Every key the game knows, in one table: the main window and the side windows run their
// commands from it, the art tool draws the help picture's key rows from it, one entry to a
// row in the table's order, which a screen reader reads in the same order, and a test
// holds the README's key table to it. Plain data over Qt's key names, so that the art
// tool takes it without Qt Widgets.

#include <Qt>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::windows {

enum class KeyCommand {
    MoveCursor,
    PlayCell,
    Hint,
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
    Pace,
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

// A command's keys and what it does, in words.
struct KeyWords {
    std::string_view keys;
    std::string_view action;
};

struct KeyEntry {
    KeyCommand command;
    KeyChords chords;
    // As the help picture shows them and a screen reader reads them there, in the source
    // language of the game's translations (the English edition's help shows their
    // translations). An action that has a button bears the button's name.
    KeyWords russian;
    // As the README's key table says them, row by row in the order of this table.
    KeyWords english;
};

inline constexpr std::array KeyTable{
    KeyEntry{KeyCommand::MoveCursor, {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down},
        {QT_TRANSLATE_NOOP("Zelvo", "Стрелки"), QT_TRANSLATE_NOOP("Zelvo", "курсор")},
        {"arrows", "show the cursor and move it over the board"}},
    KeyEntry{KeyCommand::PlayCell, {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter},
        {QT_TRANSLATE_NOOP("Zelvo", "Пробел, Enter"), QT_TRANSLATE_NOOP("Zelvo", "как щелчок по шарику")},
        {"Space, Enter", "act on the ball under the cursor, as a click does"}},
    KeyEntry{KeyCommand::Hint, {Qt::Key_H}, {"H", QT_TRANSLATE_NOOP("Zelvo", "подсказка, −3 очка")},
        {"H", "hint: two balls that make a run flash, the cursor goes to one and the way is said; costs 3 points"}},
    KeyEntry{KeyCommand::NewGame, {Qt::Key_F2, Qt::ControlModifier | Qt::Key_N},
        {"F2, Ctrl+N", QT_TRANSLATE_NOOP("Zelvo", "новая игра")}, {"F2, Ctrl+N", "new game"}},
    KeyEntry{KeyCommand::Results, {Qt::Key_F4}, {"F4", QT_TRANSLATE_NOOP("Zelvo", "рекорды")}, {"F4", "high scores"}},
    KeyEntry{KeyCommand::Help, {Qt::Key_F1}, {"F1", QT_TRANSLATE_NOOP("Zelvo", "помощь")}, {"F1", "help"}},
    KeyEntry{KeyCommand::About, {Qt::ShiftModifier | Qt::Key_F1}, {"Shift+F1", QT_TRANSLATE_NOOP("Zelvo", "об игре")},
        {"Shift+F1", "about"}},
    KeyEntry{KeyCommand::Pause, {Qt::Key_P, Qt::Key_Pause}, {"P, Pause", QT_TRANSLATE_NOOP("Zelvo", "пауза")},
        {"P, Pause", "pause and resume"}},
    KeyEntry{KeyCommand::Sound, {Qt::Key_S}, {"S", QT_TRANSLATE_NOOP("Zelvo", "звук")}, {"S", "sound on and off"}},
    KeyEntry{KeyCommand::ReadClock, {Qt::Key_T}, {"T", QT_TRANSLATE_NOOP("Zelvo", "время")},
        {"T", "say the time left (screen reader)"}},
    KeyEntry{KeyCommand::ReadRow, {Qt::Key_R}, {"R", QT_TRANSLATE_NOOP("Zelvo", "строка")},
        {"R", "say the colours of the cursor's row (screen reader)"}},
    KeyEntry{KeyCommand::ReadColumn, {Qt::Key_C}, {"C", QT_TRANSLATE_NOOP("Zelvo", "столбец")},
        {"C", "say the colours of the cursor's column (screen reader)"}},
    KeyEntry{KeyCommand::ReadScore, {Qt::Key_I}, {"I", QT_TRANSLATE_NOOP("Zelvo", "очки")},
        {"I", "say the score (screen reader)"}},
    KeyEntry{KeyCommand::Load, {Qt::ControlModifier | Qt::Key_O}, {"Ctrl+O", QT_TRANSLATE_NOOP("Zelvo", "открыть")},
        {"Ctrl+O", "load"}},
    KeyEntry{KeyCommand::Save, {Qt::ControlModifier | Qt::Key_S}, {"Ctrl+S", QT_TRANSLATE_NOOP("Zelvo", "записать")},
        {"Ctrl+S", "save"}},
    KeyEntry{KeyCommand::Minimise, {Qt::ControlModifier | Qt::Key_M},
        {"Ctrl+M", QT_TRANSLATE_NOOP("Zelvo", "свернуть")}, {"Ctrl+M", "minimise"}},
    KeyEntry{KeyCommand::Exit, {Qt::ControlModifier | Qt::Key_Q}, {"Ctrl+Q", QT_TRANSLATE_NOOP("Zelvo", "выход")},
        {"Ctrl+Q", "exit"}},
    KeyEntry{KeyCommand::WindowSize, {Qt::Key_Z}, {"Z", QT_TRANSLATE_NOOP("Zelvo", "размер окна")},
        {"Z", "window size 1×, 1.5×, 2×, from the next start"}},
    KeyEntry{KeyCommand::Motion, {Qt::Key_A}, {"A", QT_TRANSLATE_NOOP("Zelvo", "движение")},
        {"A", "smooth motion on and off"}},
    KeyEntry{KeyCommand::Pace, {Qt::Key_U}, {"U", QT_TRANSLATE_NOOP("Zelvo", "темп")},
        {"U", "pace: timed, untimed, timed from the first move, from the next game"}},
    KeyEntry{KeyCommand::CloseWindow, {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter},
        {"Esc, Enter", QT_TRANSLATE_NOOP("Zelvo", "закрыть окно поверх игры")},
        {"Escape, Enter", "close the window over the game"}},
};

// Whether the command changes one of the player's preferences, which the game keeps from
// one start to the next; the help names their keys on a row of their own, under the others.
constexpr bool changesPreference(KeyCommand command)
{
    return command == KeyCommand::Sound || command == KeyCommand::WindowSize || command == KeyCommand::Motion
        || command == KeyCommand::Pace;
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
inline constexpr std::string_view PreferenceKeysAction = QT_TRANSLATE_NOOP("Zelvo", "настройки, игра их помнит");

// One row of the help's keys, in the source language of the translations.
struct HelpKeyRow {
    std::string keys;
    std::string_view action;
};

// The help's key rows: every entry of the table in its order, and last the keys of the
// preferences together.
inline std::vector<HelpKeyRow> helpKeyRows()
{
    std::vector<HelpKeyRow> rows;
    rows.reserve(KeyTable.size() + 1);
    for (const KeyEntry& entry : KeyTable)
        rows.push_back({std::string(entry.russian.keys), entry.russian.action});
    rows.push_back({preferenceKeys(), PreferenceKeysAction});
    return rows;
}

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
