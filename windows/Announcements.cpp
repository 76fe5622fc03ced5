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

// "1 минута 5 секунд": the hours and minutes only where there are any.
QString duration(const engine::ClockValue& clock)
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

QString paid(int pointsAndSeconds, bool inAChain)
{
    const QString pay = QStringLiteral("+%1, +%2").arg(points(pointsAndSeconds), seconds(pointsAndSeconds));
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
    return QCoreApplication::translate("Zelvo", "Осталось %1.").arg(duration(clock));
}

QString loaded(int score, const engine::ClockValue& clock)
{
    return QCoreApplication::translate("Zelvo", "Игра загружена: %1, %2.").arg(points(score), duration(clock));
}

QString saved(const QString& fileName)
{
    return QCoreApplication::translate("Zelvo", "Игра записана в файл %1.").arg(fileName);
}

QString askName(int score, int place)
{
    return QCoreApplication::translate("Zelvo", "%1, %2 место. Введите имя.").arg(points(score)).arg(place);
}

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
