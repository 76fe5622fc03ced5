#pragma once

#include "engine/Board.h"
#include "platform/PictureControl.h"

#include <QObject>

#include <array>
#include <functional>
#include <optional>

namespace zelvo::windows {

// The board as a screen reader meets it: one table of eight rows and eight columns whose
// cells are the 64 ball pictures. The keyboard's cursor is the focus, the selected ball
// is the selected cell (and, as it bounces, an animated one), and a cell's press action
// plays it as Space plays the cell under the cursor.
class BoardAccessible : public QObject {
    Q_OBJECT

public:
    struct Game {
        std::function<std::optional<engine::Cell>()> cursor;
        std::function<std::optional<engine::Cell>()> selected;
        // Plays the cell as a key does on the cursor there.
        std::function<void(engine::Cell)> play;
        // Moves the cursor there without playing.
        std::function<void(engine::Cell)> focus;
    };

    // The cells in the order of engine::cellIndex; they must be fresh, with nothing about
    // them announced yet.
    BoardAccessible(std::array<platform::PictureControl*, engine::CellCount> cells, Game game, QWidget* window);

    // Tells a screen reader where the cursor now stands.
    void announceFocus();
    // Tells a screen reader that the selection went from the cell last told to the one now.
    void announceSelection();

    platform::PictureControl* cell(engine::Cell cell) const;
    engine::Cell cellOf(const QObject* control) const;
    QWidget* window() const { return m_window; }
    const Game& game() const { return m_game; }
    // Whether a screen reader has been shown the board as a table once, with the focus on it.
    bool introduced() const { return m_introduced; }

private:
    std::array<platform::PictureControl*, engine::CellCount> m_cells;
    Game m_game;
    QWidget* m_window;
    std::optional<engine::Cell> m_toldSelected;
    bool m_focusTold = false;
    bool m_introduced = false;
};

} // namespace zelvo::windows
