#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace packer {

// Straight-alpha RGBA pixels, row by row.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb; // 0xAARRGGBB

    Picture() = default;
    Picture(int w, int h) : width(w), height(h), argb(static_cast<std::size_t>(w) * h, 0) {}
    std::uint32_t& at(int x, int y) { return argb[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

inline int alphaOf(std::uint32_t c) {
    return static_cast<int>(c >> 24);
}

// The smallest rectangle holding every pixel that is not fully transparent;
// an empty picture gives a zero rectangle.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};
Box opaqueBounds(const Picture& picture);

// How one drawing of an SVG is made: the element to draw alone (empty: the
// whole document), a turn about its centre, and colours swapped for others.
struct Drawing {
    std::string svgPath;
    std::string layer;
    double turnDegrees = 0;
    std::map<std::string, std::string> recolour; // "#rrggbb" -> "#rrggbb", lower case
};

// Rasterises a drawing at the SVG's own size in pixels; a file, layer or
// document that cannot be drawn stops the build, naming the entry.
Picture renderSvg(const Drawing& drawing, const std::string& entry);

} // namespace packer
