#include "OptionsList.h"

namespace options {

void fillDefaults(platform::LineList& list)
{
    list.clear();
    for (int line = 0; line < FirstNameLine; ++line)
        list.append(QString());
    for (int place = 1; place <= Places; ++place)
        list.append(QStringLiteral("Неизвестный"));
    for (int place = 1; place <= Places; ++place)
        list.append(QString::number(45 * (Places + 1 - place)));
}

QString bestResult(const platform::LineList& list)
{
    return list.line(FirstNameLine) + QStringLiteral("  -  ") + list.line(FirstScoreLine);
}

} // namespace options
