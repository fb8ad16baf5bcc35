/*
 * Renders the SVGs that a splash manifest lists and returns them as PNG bytes keyed by bundle file
 * name. Each entry is checked, drawn by renderSvg, mirrored if asked and encoded through a cairo
 * surface in memory, so no PNG is written to disk here. The first entry that fails a check ends
 * the whole reading with a PackError.
 */
#include "SplashPictures.h"

#include <cairo.h>

#include <filesystem>
#include <set>

#include "Owned.h"
#include "PackError.h"
#include "TomlFields.h"

namespace packer {

namespace {

// Adding 127 rounds to the nearest value instead of down: 150 at alpha 100 gives 15127 / 255 = 59,
// where 15000 / 255 would give 58. Opaque colours come out unchanged.
std::uint32_t premultiplied(std::uint32_t c) {
    std::uint32_t a = c >> 24;
    auto ch = [&](int shift) { return (((c >> shift) & 0xFF) * a + 127) / 255 << shift; };
    return a << 24 | ch(16) | ch(8) | ch(0);
}

// Cairo hands over the PNG in pieces, in order; closure is the Bytes that encodePng passed.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<Bytes*>(closure)->insert(static_cast<Bytes*>(closure)->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

// Column 0 goes to width - 1, so in a width of 5 column 2 stays put. The result is a new picture.
Picture mirrored(const Picture& picture) {
    Picture out(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) out.at(picture.width - 1 - x, y) = picture.at(x, y);
    return out;
}

Bytes encodePng(const Picture& picture, const std::string& file) {
    Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
    // A flush before touching the surface's memory and mark_dirty after it are what cairo asks of
    // code that writes pixels directly. Rows are found by stride, which may exceed width * 4.
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < picture.width; ++x) row[x] = premultiplied(picture.at(x, y));
    }
    cairo_surface_mark_dirty(surface.get());
    Bytes png;
    if (cairo_surface_write_to_png_stream(surface.get(), appendBytes, &png) != CAIRO_STATUS_SUCCESS)
        throw PackError(file, "picture", "cannot be written as PNG");
    return png;
}

BundleFiles readSplashManifest(const std::string& path) {
    toml::table doc = loadToml(path);
    for (const auto& [key, value] : doc)
        if (key.str() != "picture") throw PackError(path, std::string(key.str()), "unknown key");
    BundleFiles files;
    const toml::array* list = doc["picture"].as_array();
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A manifest without pictures gives an empty result.
    for (std::size_t i = 0; list && i < list->size(); ++i) {
        const toml::table* t = list->get(i)->as_table();
        if (!t) throw PackError(path, "picture", "a picture is a table");
        std::string name = textOf(t->get("file"), path, "picture");
        std::string entry = "picture " + name;
        for (const auto& [key, value] : *t)
            if (!std::set<std::string>{"file", "svg", "transform"}.count(std::string(key.str())))
                throw PackError(path, entry, "unknown key " + std::string(key.str()));
        // Five characters is the shortest name with something before .png.
        if (name.find('/') != std::string::npos || name.size() < 5 || name.substr(name.size() - 4) != ".png")
            throw PackError(path, entry, "a bundle PNG file name, without a folder");
        if (files.count(name)) throw PackError(path, entry, "the file is declared twice");
        std::string transform = t->get("transform") ? textOf(t->get("transform"), path, entry) : "none";
        if (transform != "none" && transform != "mirror")
            throw PackError(path, entry + ".transform", "none or mirror");
        Drawing drawing{(folder / textOf(t->get("svg"), path, entry + ".svg")).string(), "", 0, {}};
        Picture picture = renderSvg(drawing, entry);
        // Mirroring works on the finished pixels, not on the drawing.
        files[name] = encodePng(transform == "mirror" ? mirrored(picture) : picture, path);
    }
    return files;
}

} // namespace packer
