#include "windows/Announcements.h"

#include <QStringList>

namespace zelvo::windows::announcements {
namespace {

// The Russian word for `count` things: одно очко, два очка, пять очков.
QString counted(long long count, const char* one, const char* few, const char* many)
{
    const long long lastTwo = count % 100;
    const long long last = count % 10;
    const char* word = (lastTwo >= 11 && lastTwo <= 14) ? many
        : last == 1                                     ? one
        : (last >= 2 && last <= 4)                      ? few
                                                        : many;
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(word));
}

QString seconds(long long count)
{
    return counted(count, "секунда", "секунды", "секунд");
}

} // namespace

QString paid(int pointsAndSeconds, bool inAChain)
{
    const QString pay
        = QStringLiteral("+%1, +%2").arg(counted(pointsAndSeconds, "очко", "очка", "очков"), seconds(pointsAndSeconds));
    return inAChain ? QStringLiteral("Цепочка, вдвое: ") + pay : pay;
}

QString gameOver(engine::Ending why, const QString& score)
{
    const QString reason = why == engine::Ending::TimeUp ? QStringLiteral("время вышло") : QStringLiteral("ходов нет");
    return QStringLiteral("Игра окончена: %1. Очки: %2.").arg(reason).arg(score);
}

QString paused(bool paused)
{
    return paused ? QStringLiteral("Пауза.") : QStringLiteral("Игра продолжается.");
}

QString timeLeft(const engine::ClockValue& clock)
{
    QStringList parts;
    if (clock.hours > 0)
        parts << counted(clock.hours, "час", "часа", "часов");
    if (clock.hours > 0 || clock.minutes > 0)
        parts << counted(clock.minutes, "минута", "минуты", "минут");
    parts << seconds(clock.seconds);
    return QStringLiteral("Осталось %1.").arg(parts.join(u' '));
}

QString place(int place)
{
    return QStringLiteral("Новый рекорд: %1 место из 9.").arg(place);
}

} // namespace zelvo::windows::announcements
