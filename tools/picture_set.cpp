/*
 * Keeps pictures in memory by path until writeAll saves them as PNG files; a second put under the
 * same path replaces the first.
 */
#include "picture_set.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

void PictureSet::put(const QString& path, const QImage& image)
{
    m_images[path] = image;
}

const QImage& PictureSet::get(const QString& path) const
{
    const auto it = m_images.find(path);
    if (it == m_images.end())
        throw std::out_of_range("no picture " + path.toStdString());
    return it->second;
}

bool PictureSet::writeAll(const QString& dataDir) const
{
    const QDir root(dataDir);
    // Stops at the first failure, leaving the earlier files written. Saving makes no folders, so
    // mkpath goes first.
    for (const auto& [path, image] : m_images) {
        const QString file = root.filePath(path);
        if (!QDir().mkpath(QFileInfo(file).path()) || !image.save(file, "PNG"))
            return false;
    }

    return true;
}
