/*
 * Turns game events and state into the sentences a screen reader speaks, returning text and
 * keeping no state. Sentences are translated when asked for, and counts that need a plural form go
 * through one helper; longer sentences are built from such pieces by filling numbered markers.
 * Board rows and columns come in counted from 0 and get 1 added here.
 */
#include "windows/Announcements.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <cstddef>

namespace zelvo::windows::announcements {
namespace {

// Each language says a count its own way (одно очко, два очка, пять очков; one point,
// two points): the translations hold every form, and Qt picks one by the count. Both
// languages' rules look at the last two digits only and at whether there are more, so a
// count too large for Qt still finds its form.
QString counted(const char* what, long long count)
{
    // Keeps the last two digits and adds 100 when there were more: 42 stays 42, while 5000000001
    // becomes 101, which fits an int and isn't taken for a lone 1. The full count is what fills
    // %1.
    const int form = static_cast<int>(count % 100 + (count >= 100 ? 100 : 0));
    return QCoreApplication::translate("Zelvo", what, nullptr, form).arg(count);
}

QString seconds(long long count)
{
    // The macro marks the literal for the translation tools, which can't see it through the
    // variable in counted().
    return counted(QT_TRANSLATE_N_NOOP("Zelvo", "%1 секунд"), count);
}

QString points(long long count)
{
    return counted(QT_TRANSLATE_N_NOOP("Zelvo", "%1 очков"), count);
}

// "1 минута 5 секунд": the hours and minutes only when there are any.
QString clockWords(const engine::ClockValue& clock)
{
    QStringList parts;
    if (clock.hours > 0)
        parts << counted(QT_TRANSLATE_N_NOOP("Zelvo", "%1 часов"), clock.hours);
    // Minutes follow hours even at zero: 1:00:05 gives three parts, 0:00:05 just the seconds.
    if (clock.hours > 0 || clock.minutes > 0)
        parts << counted(QT_TRANSLATE_N_NOOP("Zelvo", "%1 минут"), clock.minutes);
    parts << seconds(clock.seconds);
    return parts.join(u' ');
}

} // namespace

QString paid(int pointsAndSeconds, bool inAChain, bool timed)
{
    // One number is both the points and the seconds. It is said as passed in, not doubled here: 6
    // in a chain is still said as +6.
    const QString gained = QStringLiteral("+%1").arg(points(pointsAndSeconds));
    const QString pay = timed ? QStringLiteral("%1, +%2").arg(gained, seconds(pointsAndSeconds)) : gained;
    return inAChain ? QCoreApplication::translate("Zelvo", "Цепочка, вдвое: %1").arg(pay) : pay;
}

QString gameOver(engine::Ending why, long long score)
{
    const QString reason = why == engine::Ending::TimeUp ? QCoreApplication::translate("Zelvo", "Время вышло.")
                                                         : QCoreApplication::translate("Zelvo", "Ходов нет.");
    return QStringLiteral("%1 %2.").arg(reason, points(score));
}

QString paused(bool paused)
{
    return paused ? QCoreApplication::translate("Zelvo", "Пауза.")
                  : QCoreApplication::translate("Zelvo", "Игра продолжается.");
}

QString sound(bool on)
{
    return on ? QCoreApplication::translate("Zelvo", "Звук включён.")
              : QCoreApplication::translate("Zelvo", "Звук выключен.");
}

QString timeLeft(const engine::ClockValue& clock)
{
    return QCoreApplication::translate("Zelvo", "Осталось %1.").arg(clockWords(clock));
}

QString untimed()
{
    return QCoreApplication::translate("Zelvo", "Без времени.");
}

QString newGameWaiting(const engine::ClockValue& clock)
{
    return QCoreApplication::translate("Zelvo", "Новая игра, %1. F1 — помощь.").arg(clockWords(clock));
}

QString paceName(engine::Pace pace)
{
    switch (pace) {
    case engine::Pace::Timed:
        return QCoreApplication::translate("Zelvo", "На время");
    case engine::Pace::Untimed:
        return QCoreApplication::translate("Zelvo", "Без времени");
    case engine::Pace::TimedFromFirstMove:
        return QCoreApplication::translate("Zelvo", "На время с первого хода");
    }
    // Reached only by a value that is none of the enumerators above.
    return {};
}

QString hint(const engine::Hint& hint)
{
    const engine::Cell from = hint.swap.from;
    // A swap is taken to go right or down, so the columns decide: from column 3 to 4 is right, an
    // equal column is down.
    const QString way = hint.swap.to.column > from.column ? QCoreApplication::translate("Zelvo", "Вправо")
                                                          : QCoreApplication::translate("Zelvo", "Вниз");
    // The way comes first: the cursor is already on the ball, and a player who heard the way
    // can play at once.
    QString text = QCoreApplication::translate("Zelvo", "%1: строка %2, столбец %3. Ходов: %4.")
                       .arg(way)
                       .arg(from.row + 1)
                       .arg(from.column + 1)
                       .arg(hint.movesLeft);
    if (hint.pointsTaken > 0)
        text += u' ' + QCoreApplication::translate("Zelvo", "−%1.").arg(points(hint.pointsTaken));
    return text;
}

QString noHint(engine::NoHint why)
{
    const auto reason = [why] {
        switch (why) {
        case engine::NoHint::Paused:
            return QCoreApplication::translate("Zelvo", "игра на паузе");
        case engine::NoHint::Over:
            return QCoreApplication::translate("Zelvo", "игра окончена");
        case engine::NoHint::NoMoves:
            break;
        }
        return QCoreApplication::translate("Zelvo", "ходов нет");
    };
    return QCoreApplication::translate("Zelvo", "Подсказки нет: %1.").arg(reason());
}

QString lastSeconds(long long left)
{
    return seconds(left);
}

QString score(long long score)
{
    // The number stands after the word, so it needs no plural form and skips counted().
    return QCoreApplication::translate("Zelvo", "Очки: %1.").arg(score);
}

QString colour(int colour)
{
    // The order ties each number to its word: 0 is "оранжевый", 1 "розовый", 7 "зелёный". The
    // words are only marked here and are translated at each call.
    static constexpr std::array<const char*, engine::ColourCount> names{QT_TRANSLATE_NOOP("Zelvo", "оранжевый"),
        QT_TRANSLATE_NOOP("Zelvo", "розовый"), QT_TRANSLATE_NOOP("Zelvo", "синий"),
        QT_TRANSLATE_NOOP("Zelvo", "красный"), QT_TRANSLATE_NOOP("Zelvo", "голубой"),
        QT_TRANSLATE_NOOP("Zelvo", "фиолетовый"), QT_TRANSLATE_NOOP("Zelvo", "белый"),
        QT_TRANSLATE_NOOP("Zelvo", "зелёный")};
    // at() throws std::out_of_range for a number past the end, and for a negative one too, since
    // the cast makes it huge.
    return QCoreApplication::translate("Zelvo", names.at(static_cast<std::size_t>(colour)));
}

QString line(Line which, int number, const std::array<int, engine::BoardSize>& colours)
{
    QStringList named;
    for (const int ball : colours)
        named << colour(ball);
    const QString heading = which == Line::Row ? QCoreApplication::translate("Zelvo", "Строка %1: %2.")
                                               : QCoreApplication::translate("Zelvo", "Столбец %1: %2.");
    return heading.arg(number + 1).arg(named.join(QStringLiteral(", ")));
}

QString swapRefused()
{
    return QCoreApplication::translate("Zelvo", "Нет ряда, шарики вернулись.");
}

QString loaded(int score, const std::optional<engine::ClockValue>& clock)
{
    // No clock means an untimed game; a clock at zero is still a clock and is said as 0 seconds.
    if (!clock)
        return QCoreApplication::translate("Zelvo", "Игра загружена: %1.").arg(points(score));
    return QCoreApplication::translate("Zelvo", "Игра загружена: %1, %2.").arg(points(score), clockWords(*clock));
}

QString saved(const QString& fileName)
{
    return QCoreApplication::translate("Zelvo", "Игра записана в файл %1.").arg(fileName);
}

QString askName(int score, int place)
{
    // The place is said as given, without the 1 that line() adds to its number.
    return QCoreApplication::translate("Zelvo", "%1, %2 место. Введите имя.").arg(points(score)).arg(place);
}

// newRow is an index from 0 and must lie within rows, as the lookup is unchecked. With newRow 2,
// place 3 is said first, then 1, 2, 4 and on. An empty table without a new row gives an empty
// string.
QString records(const std::vector<RecordRow>& rows, std::optional<int> newRow)
{
    const auto row = [&rows](int index) {
        const RecordRow& shown = rows[std::size_t(index)];
        // In one pass: a name may hold a "%2" of its own.
        return QCoreApplication::translate("Zelvo", "%1 место, %2, %3.")
            .arg(QString::number(index + 1), shown.name, shown.score);
    };
    QStringList said;
    if (newRow)
        said << QCoreApplication::translate("Zelvo", "Новый рекорд: %1").arg(row(*newRow));
    for (int index = 0; index < int(rows.size()); ++index) {
        // An empty newRow equals no index, so every row is then said.
        if (index != newRow)
            said << row(index);
    }
    return said.join(u' ');
}

QString place(int place)
{
    return QCoreApplication::translate("Zelvo", "Новый рекорд: %1 место из 9.").arg(place);
}

} // namespace zelvo::windows::announcements
