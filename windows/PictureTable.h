#pragma once

#include <QImage>

#include <cstddef>
#include <span>

namespace zelvo::windows::pictures {

// One picture as the build step windows/pack/PicturePack.cpp stores it: its rows, as a
// pixmap holds them, packed by zstd into `packedSize` bytes at `offset` in pixelData.
struct StoredPicture {
    const char16_t* name; // its path under data/pictures (or data/icons) without ".png" and scale: "zelvo/FON"
    int scale; // the device pixel ratio it is drawn for: 2 for "FON@2x.png"
    int width;
    int height;
    int bytesPerLine;
    QImage::Format format;
    std::size_t offset;
    std::size_t packedSize;
};

// Made by the build (PictureData.cpp in the build tree).
extern const unsigned char* const pixelData;
extern const std::span<const StoredPicture> table;

} // namespace zelvo::windows::pictures
