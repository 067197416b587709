/*
 * Finds, cuts out and pastes rectangles of RGBA texels, converts premultiplied colours back, and
 * writes the result as PNG.
 */
#include "bake/image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace bake {

Area Image::Ink() const {
    // Starts inside out, so an image without ink keeps right at 0 and gives an empty area.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? Area{left, top, right - left, bottom - top} : Area{};
}

Image Image::Cropped(Area area) const {
    Image cropped(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&At(area.x, area.y + y), area.width, &cropped.At(0, y));
    return cropped;
}

void Image::Paste(const Image& source, int x, int y, int extrusion) {
    for (int row = -extrusion; row < source.height + extrusion; ++row) {
        // Rows beyond the source repeat its nearest edge row, and so the corners fill with the
        // corner texel. The source can't be empty, and the target needs `extrusion` texels of room
        // on each side.
        const Texel* from = &source.At(0, std::clamp(row, 0, source.height - 1));
        Texel* to = std::fill_n(&At(x - extrusion, y + row), extrusion, from[0]);
        to = std::copy_n(from, source.width, to);
        std::fill_n(to, extrusion, from[source.width - 1]);
    }
}

void Image::Unpremultiply() {
    for (Texel& texel : texels) {
        if (texel.a == 0) continue;
        // Adding half the alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // No channel may exceed its alpha, or the result would not fit a byte.
        for (std::uint8_t* channel : {&texel.r, &texel.g, &texel.b})
            *channel = static_cast<std::uint8_t>((*channel * 255 + texel.a / 2) / texel.a);
    }
}

void Image::WritePng(const std::filesystem::path& file) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&png, file.c_str(), 0, texels.data(), 0, nullptr))
        throw std::runtime_error(file.string() + ": " + png.message);
}

}  // namespace bake
