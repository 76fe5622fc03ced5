#pragma once

#include "engine/Pace.h"
#include "storage/Edition.h"

#include <QString>
#include <QStringView>

#include <optional>

// The player's own choices beyond what options.dat holds (its lines are fixed): the size
// of the windows, whether the balls move smoothly and the language the game speaks, and
// what the player was told of a size too large for the screen, and the pace of the games. They live in
// settings.ini, beside options.dat in the data folder.
namespace zelvo::storage {

// How many screen pixels every pixel of the game's design takes.
enum class WindowScale { One, OneAndAHalf, Two };

double factorOf(WindowScale scale);
// As the player writes it: "1", "1.5", "2".
QString nameOf(WindowScale scale);
std::optional<WindowScale> scaleNamed(QStringView name);
// The size after this one, round from the largest back to 1.
WindowScale nextScale(WindowScale scale);

// As the player writes it: "ru", "en".
QString nameOf(Edition edition);
std::optional<Edition> editionNamed(QStringView name);

// As the player writes it: "timed", "untimed", "first-move".
QString nameOf(engine::Pace pace);
std::optional<engine::Pace> paceNamed(QStringView name);
// The pace after this one, round from the last back to the clock as the game has it.
engine::Pace nextPace(engine::Pace pace);

struct Preferences {
    static inline const QString FileName = QStringLiteral("settings.ini");

    WindowScale scale = WindowScale::One;
    bool motion = false;
    // None until the player chooses one: the desktop's language decides meanwhile.
    std::optional<Edition> language;
    // The size the windows were last drawn at instead of `scale` (times the desktop's
    // own), which did not fit the screen, as the player was told; none while it fits.
    // `scale` stays the player's choice, for a larger screen.
    std::optional<WindowScale> lowered = std::nullopt;
    // The pace each new or loaded game is played in.
    engine::Pace pace = engine::Pace::Timed;

    // The preferences kept in `folder`; anything missing, unreadable or damaged reads as
    // its default, without a word: they are only the player's comfort.
    static Preferences read(const QString& folder);
    // False when the file could not be written; nothing else is touched either way. As
    // options.dat, only a regular file is read or replaced, a link to one written through:
    // anything else of that name (a pipe, a device, a folder) is left as it is.
    bool write(const QString& folder) const;

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

} // namespace zelvo::storage
