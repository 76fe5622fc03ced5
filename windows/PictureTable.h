#pragma once

#include <QImage>

#include <cstddef>
#include <span>

namespace zelvo::windows::pictures {

// How a picture's rows are packed: LZ4 unpacks those the start waits for (the main
// window's 1x pictures and the window icon) in a tenth of zstd's time; zstd packs the
// others a quarter smaller.
enum class Packing { Lz4, Zstd };

// One picture as the build step windows/pack/PicturePack.cpp stores it: its rows, as a
// pixmap holds them, packed into `packedSize` bytes at `offset` in pixelData; and, for a
// picture with transparent pixels, its outline, one bit a logical pixel in the rows of a
// QImage::Format_MonoLSB (platform/PictureOutline.h), packed by LZ4 into `outlineSize`
// bytes at `outlineOffset`, so that a window takes its shape without its picture.
struct StoredPicture {
    const char16_t* name; // its path under data/pictures (or data/icons) without ".png" and scale: "zelvo/FON"
    int scale; // the device pixel ratio it is drawn for: 2 for "FON@2x.png"
    int width;
    int height;
    int bytesPerLine;
    QImage::Format format;
    Packing packing;
    std::size_t offset;
    std::size_t packedSize;
    std::size_t outlineOffset;
    std::size_t outlineSize; // 0: the picture is opaque
};

// Made by the build (PictureData.cpp in the build tree).
extern const unsigned char* const pixelData;
extern const std::size_t pixelDataSize;
extern const std::span<const StoredPicture> table;

} // namespace zelvo::windows::pictures
