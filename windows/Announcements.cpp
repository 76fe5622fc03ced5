#include "windows/Announcements.h"

#include <QCoreApplication>
#include <QStringList>

namespace zelvo::windows::announcements {
namespace {

// Each language says a count its own way (одно очко, два очка, пять очков; one point,
// two points): the translations hold every form, and Qt picks one by the count. Both
// languages' rules look at the last two digits only and at whether there are more, so a
// count too large for Qt still finds its form.
QString counted(const char* what, long long count)
{
    const int form = static_cast<int>(count % 100 + (count >= 100 ? 100 : 0));
    return QCoreApplication::translate("Zelvo", what, nullptr, form).arg(count);
}

QString seconds(long long count)
{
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
    if (clock.hours > 0 || clock.minutes > 0)
        parts << counted(QT_TRANSLATE_N_NOOP("Zelvo", "%1 минут"), clock.minutes);
    parts << seconds(clock.seconds);
    return parts.join(u' ');
}

} // namespace

QString paid(int pointsAndSeconds, bool inAChain, bool timed)
{
    const QString gained = QStringLiteral("+%1").arg(points(pointsAndSeconds));
    const QString pay = timed ? QStringLiteral("%1, +%2").arg(gained, seconds(pointsAndSeconds)) : gained;
    return inAChain ? QCoreApplication::translate("Zelvo", "Цепочка, вдвое: %1").arg(pay) : pay;
}

QString gameOver(engine::Ending why, const QString& score)
{
    const QString reason = why == engine::Ending::TimeUp ? QCoreApplication::translate("Zelvo", "время вышло")
                                                         : QCoreApplication::translate("Zelvo", "ходов нет");
    return QCoreApplication::translate("Zelvo", "Игра окончена: %1. Очки: %2.").arg(reason).arg(score);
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
    return {};
}

QString hint(const engine::Hint& hint)
{
    const engine::Cell from = hint.swap.from;
    const QString way = hint.swap.to.column > from.column ? QCoreApplication::translate("Zelvo", "вправо")
                                                          : QCoreApplication::translate("Zelvo", "вниз");
    QString text = QCoreApplication::translate("Zelvo", "Подсказка: строка %1, столбец %2, %3. Ходов: %4.")
                       .arg(from.row + 1)
                       .arg(from.column + 1)
                       .arg(way)
                       .arg(hint.movesLeft);
    if (hint.pointsTaken > 0)
        text += u' ' + QCoreApplication::translate("Zelvo", "−%1.").arg(points(hint.pointsTaken));
    return text;
}

QString noHint(engine::NoHint why)
{
    const auto reason = [why] {
        switch (why) {
        case engine::NoHint::Removing:
            return QCoreApplication::translate("Zelvo", "шарики ещё падают");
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

QString place(int place)
{
    return QCoreApplication::translate("Zelvo", "Новый рекорд: %1 место из 9.").arg(place);
}

} // namespace zelvo::windows::announcements
