#include "picture_set.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <stdexcept>

void PictureSet::put(const QString &path, const QImage &image)
{
    m_images[path] = image;
}

const QImage &PictureSet::get(const QString &path) const
{
    const auto it = m_images.find(path);
    if (it == m_images.end())
        throw std::out_of_range("no picture " + path.toStdString());
    return it->second;
}

bool PictureSet::writeAll(const QString &dataDir) const
{
    const QDir root(dataDir);
    for (const auto &[path, image] : m_images) {
        const QString file = root.filePath(path);
        if (!QDir().mkpath(QFileInfo(file).path()) || !image.save(file, "PNG"))
            return false;
    }

    QFile qrc(root.filePath("pictures.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const auto &entry : m_images)
        out << "    <file>" << entry.first << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    return out.status() == QTextStream::Ok;
}
