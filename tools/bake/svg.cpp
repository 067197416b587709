/*
 * Measures and draws SVG text with librsvg, using a cairo surface as the canvas. Both entry points
 * parse the document afresh and turn library errors into exceptions.
 */
#include "bake/svg.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

[[noreturn]] void Throw(GError* error) {
    // Copied first, as freeing the error frees its message.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// Cairo packs a pixel into one integer with alpha on top: 0x80402010 is alpha 0x80, red 0x40,
// green 0x20, blue 0x10. Colours stay premultiplied, as `Image` expects.
Texel FromCairo(std::uint32_t argb) {
    const auto channel = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

std::shared_ptr<RsvgHandle> Parse(const std::string& text) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!handle) Throw(error);
    return {handle, g_object_unref};
}

// Inserted right after "<svg", so a root with its own viewBox would have it twice and fail to
// parse. Without a preserved ratio the view fills the canvas exactly, even where its size was
// rounded.
std::string WithViewBox(std::string document, Box view) {
    return document.insert(std::strlen("<svg"), fmt::format(R"( viewBox="{} {} {} {}" preserveAspectRatio="none")",
                                                            view.x, view.y, view.width, view.height));
}

}  // namespace

Box MeasureSvg(const std::string& document) {
    // Without a view box nothing is scaled to this viewport, so the result is in art units.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(Parse(document).get(), nullptr, &viewport, &ink, nullptr, &error))
        Throw(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

Image RenderSvg(const std::string& document, Box view, int width, int height) {
    const std::shared_ptr<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                                                   cairo_surface_destroy);
    const std::shared_ptr<cairo_t> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(Parse(WithViewBox(document, view)).get(), context.get(), &viewport, &error))
        Throw(error);

    // Pending drawing must reach memory before the pixels are read.
    cairo_surface_flush(surface.get());
    const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    Image image(width, height);
    // Rows of four-byte pixels have no padding in cairo, so one pointer can run through the whole
    // image.
    for (Texel& texel : image.texels) texel = FromCairo(*argb++);
    return image;
}

}  // namespace bake
