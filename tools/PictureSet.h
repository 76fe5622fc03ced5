#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace zelvo::tools {

// Every picture the tool makes, keyed by its path under the data folder
// ("pictures/zelvo/FON.png"). Later pictures are cut from earlier ones, and
// the preview composes windows from them, so they stay in memory until the
// end.
//
// A picture drawn at a device pixel ratio of 2, for screens of double
// density, is kept beside its ordinary twin as "FON@2x.png", after Qt's
// convention: QIcon finds it there by itself, and an image read from such a
// name comes with its ratio of 2 already set.
class PictureSet {
public:
    // The image's device pixel ratio picks the name it is kept under.
    void put(const QString& path, const QImage& image);
    // Puts the picture that draw() makes. A text that overflows its box while it is drawn
    // is this picture's fault: the kit::TextOverflow goes on with the path before it.
    void put(const QString& path, const std::function<QImage()>& draw);
    // Puts the picture cut from background at rect with draw() painted over it (kit::paintOver).
    void putOver(const QString& path, const QImage& background, const QRect& rect,
        const std::function<void(QPainter&, const QRectF&)>& draw);
    const QImage& get(const QString& path, int scale = 1) const;

    // What is wrong with the sharp pictures: every window picture needs a
    // twin at 2x, exactly twice as wide and as high, or on a dense screen
    // the window would show that picture blurred, or out of its place.
    // Empty when all is well. The desktop's theme icons come in sizes of their own
    // and need none.
    QStringList scaleProblems() const;

    // Takes from `edition`, the same pictures drawn in another language, those that differ
    // from this set's: the pictures that carry words. Each is kept under the folder of
    // its language ("pictures/en/zelvo/FON.png"), at both scales when either differs.
    void putEdition(const PictureSet& edition, const QString& language);

    // Writes every PNG, and removes any other PNG under pictures/, such as a language's
    // picture that no longer differs: the build compiles in whatever lies there.
    bool writeAll(const QString& dataDir) const;

private:
    std::map<QString, QImage> m_images;
};

} // namespace zelvo::tools
