/*
 * Draws an SVG, or one element of it, into straight-alpha pixels and finds the box its visible
 * pixels fill. renderSvg swaps colours in the SVG text before librsvg parses it, draws through a
 * turned cairo context, then converts cairo's premultiplied pixels one by one. Failures to load or
 * draw the SVG throw PackError with the drawing's path and entry.
 */
#include "Picture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Names.h"
#include "Owned.h"
#include "PackError.h"

namespace packer {

Box opaqueBounds(const Picture& picture) {
    // The box starts inside out, so the first visible pixel sets all four edges. Pixels at (2,1)
    // and (4,1) give x 2, y 1, width 3, height 1; right stays -1 only if none is visible.
    int left = picture.width, top = picture.height, right = -1, bottom = -1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (alphaOf(picture.at(x, y)) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

namespace {

std::string lowerCase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Colour variants swap the hex colours the artist drew with; the source stays one file.
std::string recoloured(std::string svg, const std::map<std::string, std::string>& recolour) {
    if (recolour.empty()) return svg;
    std::string out;
    out.reserve(svg.size());
    // One pass that never rereads its own output, so two colours can be exchanged for each other.
    for (std::size_t i = 0; i < svg.size();) {
        if (svg[i] == '#' && i + 7 <= svg.size()) {
            auto swap = recolour.find(lowerCase(svg.substr(i, 7)));
            // A seventh hex digit means a longer number: #ff000080 is left alone even when #ff0000
            // has a swap.
            bool whole = i + 7 == svg.size() || !std::isxdigit(static_cast<unsigned char>(svg[i + 7]));
            if (swap != recolour.end() && whole) {
                out += swap->second;
                i += 7;
                continue;
            }
        }
        out += svg[i++];
    }
    return out;
}

std::uint32_t unpremultiplied(std::uint32_t p) {
    int a = alphaOf(p);
    if (a == 0) return 0;
    auto channel = [&](int shift) {
        int c = static_cast<int>((p >> shift) & 0xFF);
        // Adding a / 2 rounds to nearest: channel 64 at alpha 128 gives 16384 / 128 = 128. The cap
        // keeps a channel from spilling into its neighbour's bits.
        return static_cast<std::uint32_t>(std::min(255, (c * 255 + a / 2) / a));
    };
    return (static_cast<std::uint32_t>(a) << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

} // namespace

Picture renderSvg(const Drawing& drawing, const std::string& entry) {
    std::string svg = recoloured(readTextFile(drawing.svgPath), drawing.recolour);
    GError* error = nullptr;
    Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) {
        // The message belongs to the GError, so it is copied before the error is freed.
        std::string reason = error ? error->message : "not an SVG document";
        if (error) g_error_free(error);
        throw PackError(drawing.svgPath, entry, reason);
    }
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h))
        throw PackError(drawing.svgPath, entry, "the SVG needs a width and height in pixels");
    int width = static_cast<int>(std::ceil(w)), height = static_cast<int>(std::ceil(h));
    std::string layer = drawing.layer.empty() ? "" : "#" + drawing.layer;
    if (!layer.empty() && !rsvg_handle_has_sub(handle.get(), layer.c_str()))
        throw PackError(drawing.svgPath, entry, "no element with id " + drawing.layer);

    Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    Owned<cairo_t, cairo_destroy> cr(cairo_create(surface.get()));
    // Cairo applies the last call to the points first: centre to the origin, turn, then back. The
    // surface keeps the unturned size, so whatever turns past its edges is cut off.
    cairo_translate(cr.get(), w / 2, h / 2);
    cairo_rotate(cr.get(), drawing.turnDegrees * M_PI / 180.0);
    cairo_translate(cr.get(), -w / 2, -h / 2);
    RsvgRectangle viewport{0, 0, w, h};
    if (!rsvg_handle_render_layer(handle.get(), cr.get(), layer.empty() ? nullptr : layer.c_str(), &viewport,
                                  &error)) {
        std::string reason = error ? error->message : "cannot be drawn";
        if (error) g_error_free(error);
        throw PackError(drawing.svgPath, entry, reason);
    }
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface.get());

    Picture out(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        // Rows are stride bytes apart, which may be more than width * 4.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) out.at(x, y) = unpremultiplied(row[x]);
    }
    return out;
}

} // namespace packer
