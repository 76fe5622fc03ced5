#include "platform/DesignFont.h"

#include <QFontDatabase>
#include <QHash>

namespace zelvo::platform {
namespace {

const QString Standby = QStringLiteral("DejaVu Sans");

// Qt has read the machine's fonts by the first text it lays out; the list of their
// families is asked for once per family the game names.
bool machineHas(const QString& family)
{
    static QHash<QString, bool> known;
    const auto found = known.constFind(family);
    if (found != known.constEnd())
        return *found;
    return *known.insert(family, QFontDatabase::families().contains(family, Qt::CaseInsensitive));
}

} // namespace

QFont designFont(const QString& family, int pixelSize, bool bold)
{
    QFont font;
    // DejaVu Sans stays behind the design's font for the letters that one lacks, such as
    // Cyrillic ones in an old Verdana.
    font.setFamilies(machineHas(family) ? QStringList{family, Standby} : QStringList{Standby});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace zelvo::platform
