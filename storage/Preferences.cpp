#include "storage/Preferences.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <array>

namespace zelvo::storage {

namespace {

const QString ScaleKey = QStringLiteral("scale");
const QString MotionKey = QStringLiteral("motion");
const QString On = QStringLiteral("on");
const QString Off = QStringLiteral("off");

struct ScaleName {
    WindowScale scale;
    double factor;
    QStringView name;
};
constexpr std::array<ScaleName, 3> Scales{
    {{WindowScale::One, 1.0, u"1"}, {WindowScale::OneAndAHalf, 1.5, u"1.5"}, {WindowScale::Two, 2.0, u"2"}}};

const ScaleName& entryOf(WindowScale scale)
{
    return Scales[static_cast<std::size_t>(scale)];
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
    for (const ScaleName& entry : Scales) {
        if (entry.name == name)
            return entry.scale;
    }
    return std::nullopt;
}

WindowScale nextScale(WindowScale scale)
{
    return Scales[(static_cast<std::size_t>(scale) + 1) % Scales.size()].scale;
}

Preferences Preferences::read(const QString& folder)
{
    const QSettings file(QDir(folder).filePath(FileName), QSettings::IniFormat);
    Preferences read;
    if (file.status() != QSettings::NoError)
        return read;
    if (const std::optional<WindowScale> scale = scaleNamed(file.value(ScaleKey).toString()))
        read.scale = *scale;
    read.motion = file.value(MotionKey).toString() == On;
    return read;
}

bool Preferences::write(const QString& folder) const
{
    const QString path = QDir(folder).filePath(FileName);
    // QSettings keeps a file it could not read as it is; it is the player's comfort only,
    // so a damaged one makes way for a whole one.
    if (QSettings(path, QSettings::IniFormat).status() == QSettings::FormatError)
        QFile::remove(path);
    QSettings file(path, QSettings::IniFormat);
    file.clear();
    file.setValue(ScaleKey, nameOf(scale));
    file.setValue(MotionKey, motion ? On : Off);
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace zelvo::storage
