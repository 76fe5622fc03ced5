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
    const QString points
        = QStringLiteral("+%1").arg(counted(QT_TRANSLATE_N_NOOP("Zelvo", "%1 очков"), pointsAndSeconds));
    const QString pay = timed ? QStringLiteral("%1, +%2").arg(points, seconds(pointsAndSeconds)) : points;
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

QString place(int place)
{
    return QCoreApplication::translate("Zelvo", "Новый рекорд: %1 место из 9.").arg(place);
}

} // namespace zelvo::windows::announcements
