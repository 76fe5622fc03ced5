#pragma once

#include <QImage>
#include <QString>

#include <map>

// Every picture the tool makes, keyed by its path under the data folder
// ("pictures/zelvo/FON.png"). Later pictures are cut from earlier ones, and
// the preview composes windows from them, so they stay in memory until the
// end.
class PictureSet {
public:
    void put(const QString& path, const QImage& image);
    const QImage& get(const QString& path) const;

    // Writes every PNG; the build compiles in whatever lies under pictures/.
    bool writeAll(const QString& dataDir) const;

private:
    std::map<QString, QImage> m_images;
};
