/*
 * Reads and writes PNG data with libpng's simplified interface, which converts pixel formats
 * itself and leaves its error text in `message`.
 */
#include "engine/render/bitmap.h"

#include <png.h>

#include <stdexcept>

namespace engine {

Bitmap ReadPng(const std::string& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, file.c_str())) {
        // Set between the two calls so that libpng converts any file to four bytes a pixel, just
        // what Blank has allocated.
        png.format = PNG_FORMAT_RGBA;
        Bitmap bitmap = Bitmap::Blank(static_cast<int>(png.width), static_cast<int>(png.height));
        if (png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
    }
    throw std::runtime_error(file + ": " + png.message);
}

std::string EncodePng(const Bitmap& bitmap) {
    std::vector<uint8_t> rgb;
    rgb.reserve(bitmap.pixels.size());
    // Colours are premultiplied, so dropping alpha equals drawing over black: half-transparent
    // white, stored as 128 in all channels, becomes mid-grey.
    for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += Bitmap::kChannels)
        rgb.insert(rgb.end(), pixel, pixel + 3);

    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGB,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound. The write replaces it with the true size, to which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, rgb.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a PNG: ") + png.message);
    bytes.resize(size);
    return bytes;
}

}  // namespace engine
