#include "storage/Preferences.h"

#include "storage/LineList.h"
#include "storage/ReadFile.h"
#include "storage/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <array>

namespace zelvo::storage {

namespace {

const QString ScaleKey = QStringLiteral("scale");
const QString MotionKey = QStringLiteral("motion");
const QString LanguageKey = QStringLiteral("language");
const QString LoweredKey = QStringLiteral("lowered");
const QString PaceKey = QStringLiteral("pace");
const QString On = QStringLiteral("on");
const QString Off = QStringLiteral("off");

struct ScaleName {
    WindowScale value;
    double factor;
    QStringView name;
};
// The rows must stand in the order of the enumerators, since entryOf and nextScale use the enum's
// number as an index. A new scale needs its row at the matching position.
constexpr std::array<ScaleName, 3> Scales{
    {{WindowScale::One, 1.0, u"1"}, {WindowScale::OneAndAHalf, 1.5, u"1.5"}, {WindowScale::Two, 2.0, u"2"}}};

struct PaceName {
    engine::Pace value;
    QStringView name;
};
// In the order the key goes round them.
constexpr std::array<PaceName, 3> Paces{{{engine::Pace::Timed, u"timed"}, {engine::Pace::Untimed, u"untimed"},
    {engine::Pace::TimedFromFirstMove, u"first-move"}}};

const ScaleName& entryOf(WindowScale scale)
{
    return Scales[static_cast<std::size_t>(scale)];
}

// The match is exact, including case: "1.50" or "EN" finds nothing and gives nullopt.
template <typename Entry, std::size_t Size>
std::optional<decltype(Entry::value)> valueNamed(const std::array<Entry, Size>& table, QStringView name)
{
    for (const Entry& entry : table) {
        if (entry.name == name)
            return entry.value;
    }
    return std::nullopt;
}

} // namespace

double factorOf(WindowScale scale)
{
    return entryOf(scale).factor;
}

QString nameOf(WindowScale scale)
{
    return entryOf(scale).name.toString();
}

std::optional<WindowScale> scaleNamed(QStringView name)
{
    return valueNamed(Scales, name);
}

WindowScale nextScale(WindowScale scale)
{
    // The remainder wraps the end round: Two has index 2, and (2 + 1) % 3 = 0 gives One.
    return Scales[(static_cast<std::size_t>(scale) + 1) % Scales.size()].value;
}

QString nameOf(engine::Pace pace)
{
    return Paces[static_cast<std::size_t>(pace)].name.toString();
}

std::optional<engine::Pace> paceNamed(QStringView name)
{
    return valueNamed(Paces, name);
}

engine::Pace nextPace(engine::Pace pace)
{
    return Paces[(static_cast<std::size_t>(pace) + 1) % Paces.size()].value;
}

QString nameOf(Edition edition)
{
    return rowOf(edition).name.toString();
}

std::optional<Edition> editionNamed(QStringView name)
{
    return valueNamed(Editions, name);
}

Preferences Preferences::read(const QString& folder)
{
    Preferences read;
    // Only a regular file is read, as options.dat is: QSettings would wait for good on a
    // pipe, and read a device without end.
    const QString path = QDir(folder).filePath(FileName);
    if (QFileInfo::exists(path) && !isReadableFile(path, LineList::MaxFileBytes))
        return read;
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return read;
    if (const std::optional<WindowScale> scale = scaleNamed(file.value(ScaleKey).toString()))
        read.scale = *scale;
    read.motion = file.value(MotionKey).toString() == On;
    read.language = editionNamed(file.value(LanguageKey).toString());
    read.lowered = scaleNamed(file.value(LoweredKey).toString());
    if (const std::optional<engine::Pace> pace = paceNamed(file.value(PaceKey).toString()))
        read.pace = *pace;
    return read;
}

bool Preferences::write(const QString& folder) const
{
    // Only a regular file is replaced, as options.dat is: QSettings would put a file in
    // the place of the device a link names.
    const std::optional<QString> path = replacedFile(QDir(folder).filePath(FileName));
    if (!path)
        return false;
    // QSettings keeps a file it could not read as it is; it is the player's comfort only,
    // so a damaged one makes way for a whole one.
    if (QFileInfo::exists(*path)
        && (!isReadableFile(*path, LineList::MaxFileBytes)
            || QSettings(*path, QSettings::IniFormat).status() == QSettings::FormatError))
        QFile::remove(*path);
    QSettings file(*path, QSettings::IniFormat);
    file.clear();
    file.setValue(ScaleKey, nameOf(scale));
    file.setValue(MotionKey, motion ? On : Off);
    if (language)
        file.setValue(LanguageKey, nameOf(*language));
    if (lowered)
        file.setValue(LoweredKey, nameOf(*lowered));
    file.setValue(PaceKey, nameOf(pace));
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace zelvo::storage
