#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The player's own choices beyond what options.dat holds (its lines are fixed): the size
// of the windows and whether the balls move smoothly. They live in settings.ini, beside
// options.dat in the data folder.
namespace zelvo::storage {

// How many screen pixels every pixel of the game's design takes.
enum class WindowScale { One, OneAndAHalf, Two };

double factorOf(WindowScale scale);
// As the player writes it: "1", "1.5", "2".
QString nameOf(WindowScale scale);
std::optional<WindowScale> scaleNamed(QStringView name);
// The size after this one, round from the largest back to 1.
WindowScale nextScale(WindowScale scale);

struct Preferences {
    static inline const QString FileName = QStringLiteral("settings.ini");

    WindowScale scale = WindowScale::One;
    bool motion = false;

    // The preferences kept in `folder`; anything missing, unreadable or damaged reads as
    // its default, without a word: they are only the player's comfort.
    static Preferences read(const QString& folder);
    // False when the file could not be written; nothing else is touched either way.
    bool write(const QString& folder) const;

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

} // namespace zelvo::storage
