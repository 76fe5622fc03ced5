#include "windows/LatinKeys.h"

#include <QString>

namespace zelvo::windows {

Qt::Key latinKey(Qt::Key key)
{
    // The keys of the Latin letters, from the top row down, and the Russian letters on
    // them; Qt names a letter key by its capital.
    static const QString latin = QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNM");
    static const QString russian = QStringLiteral("ЙЦУКЕНГШЩЗФЫВАПРОЛДЯЧСМИТЬ");
    const qsizetype at = key > 0 && key <= 0xFFFF ? russian.indexOf(QChar(key)) : -1;
    return at < 0 ? key : static_cast<Qt::Key>(latin.at(at).unicode());
}

} // namespace zelvo::windows
