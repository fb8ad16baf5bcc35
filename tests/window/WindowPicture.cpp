// Looks at a window on an X display for the window checks, as a person
// watching the screen would, so that a check goes on when the screen shows
// what it waits for rather than after a guessed time.
//
//   window-picture find TITLE SECONDS
//       prints the id of the shown window called TITLE once there is one
//   window-picture await WINDOW SECONDS PICTURE WHAT PROBE...
//       returns once every probe holds; a probe X,Y=RRGGBB holds while the
//       window's point X,Y shows about that colour, and X,Y!=RRGGBB while it
//       does not; ~N after the colour lets each channel stray by N instead
//       of the usual 40. When SECONDS pass first, it says what it waited for
//       and what the probes saw, and keeps the window's picture in PICTURE.
//   window-picture save WINDOW PICTURE
//       keeps the window's picture

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto POLL_INTERVAL = std::chrono::milliseconds(100);
// How far each colour channel may stray from a probe's colour, unless the
// probe says otherwise: enough for the smoothing of a scaled picture, too
// little for another screen.
constexpr int CHANNEL_TOLERANCE = 40;

struct Colour {
    int red = 0, green = 0, blue = 0;

    bool near(const Colour& other, int tolerance) const {
        return std::abs(red - other.red) <= tolerance && std::abs(green - other.green) <= tolerance &&
               std::abs(blue - other.blue) <= tolerance;
    }
};

struct Probe {
    int x = 0, y = 0;
    Colour colour;
    int tolerance = CHANNEL_TOLERANCE;
    bool wanted = true;
    std::string text;

    bool heldBy(const Colour& seen) const { return seen.near(colour, tolerance) == wanted; }
};

// A window's pixels, rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<Colour> pixels;

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    const Colour& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// A window that is not shown yet, or that has gone, is only something to
// wait for, never a reason to end.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

// X,Y=RRGGBB or X,Y!=RRGGBB, with ~N after the colour or without.
bool parseProbe(const char* text, Probe& probe) {
    int afterPoint = 0, afterColour = 0;
    if (std::sscanf(text, "%d,%d%n", &probe.x, &probe.y, &afterPoint) != 2) return false;
    const char* rest = text + afterPoint;
    probe.wanted = rest[0] == '=';
    if (!probe.wanted && std::strncmp(rest, "!=", 2) != 0) return false;
    rest += probe.wanted ? 1 : 2;
    unsigned rgb = 0;
    if (std::sscanf(rest, "%6x%n", &rgb, &afterColour) != 1 || afterColour != 6) return false;
    rest += afterColour;
    if (rest[0] == '~' && (std::sscanf(rest + 1, "%d", &probe.tolerance) != 1 || probe.tolerance < 0))
        return false;
    if (rest[0] != '~' && rest[0] != '\0') return false;
    probe.colour = {int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
    probe.text = text;
    return true;
}

bool holds(const Probe& probe, const Picture& picture) {
    return picture.contains(probe.x, probe.y) && probe.heldBy(picture.at(probe.x, probe.y));
}

// Only a channel's own bits count, whatever depth the display has.
int channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    int shift = __builtin_ctzl(mask);
    unsigned long value = (pixel & mask) >> shift, top = mask >> shift;
    return int(value * 255 / top);
}

// The window's pixels from (x, y) on, `width` × `height` of them; false
// while the window is not shown or the area lies outside it.
bool grab(Display* display, Window window, int x, int y, int width, int height, Picture& picture) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    if (width < 0) width = attributes.width;
    if (height < 0) height = attributes.height;
    if (x < 0 || y < 0 || x + width > attributes.width || y + height > attributes.height) return false;
    XImage* image = XGetImage(display, window, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image) return false;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(size_t(width) * height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            unsigned long pixel = XGetPixel(image, column, row);
            picture.pixels[size_t(row) * width + column] = {channel(pixel, image->red_mask),
                                                            channel(pixel, image->green_mask),
                                                            channel(pixel, image->blue_mask)};
        }
    XDestroyImage(image);
    return true;
}

bool grabWhole(Display* display, Window window, Picture& picture) {
    return grab(display, window, 0, 0, -1, -1, picture);
}

// Each probe looks at its own point alone, so that waiting costs the
// display little however long it lasts.
bool probesHold(Display* display, Window window, const std::vector<Probe>& probes) {
    Picture point;
    for (const Probe& probe : probes)
        if (!grab(display, window, probe.x, probe.y, 1, 1, point) || !probe.heldBy(point.at(0, 0)))
            return false;
    return true;
}

bool savePng(const Picture& picture, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    bool written = false;
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::vector<png_byte> row(size_t(picture.width) * 3);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Colour& colour = picture.at(x, y);
                row[size_t(x) * 3] = png_byte(colour.red);
                row[size_t(x) * 3 + 1] = png_byte(colour.green);
                row[size_t(x) * 3 + 2] = png_byte(colour.blue);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && written;
}

bool namedAs(Display* display, Window window, const char* title) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name) return false;
    bool same = std::strcmp(name, title) == 0;
    XFree(name);
    return same;
}

bool shown(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The shown window called `title`, looked for among the root's children and
// theirs; 0 when there is none.
Window findShown(Display* display, Window parent, const char* title) {
    Window root = 0, parentOfParent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &parentOfParent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned index = 0; index < count && !found; ++index) {
        if (namedAs(display, children[index], title) && shown(display, children[index]))
            found = children[index];
        else
            found = findShown(display, children[index], title);
    }
    if (children) XFree(children);
    return found;
}

Clock::time_point deadlineAfter(const char* seconds) {
    return Clock::now() + std::chrono::milliseconds(long(std::atof(seconds) * 1000));
}

int find(Display* display, const char* title, const char* seconds) {
    Clock::time_point deadline = deadlineAfter(seconds);
    for (;;) {
        if (Window window = findShown(display, DefaultRootWindow(display), title)) {
            std::printf("0x%lx\n", window);
            return EXIT_SUCCESS;
        }
        if (Clock::now() > deadline) break;
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    std::printf("waited %s s for a window called \"%s\"\n", seconds, title);
    return EXIT_FAILURE;
}

int reportWait(Display* display, Window window, const char* seconds, const std::string& keep,
               const char* what, const std::vector<Probe>& probes) {
    std::printf("waited %s s for %s", seconds, what);
    Picture picture;
    if (!grabWhole(display, window, picture)) {
        std::printf(", and the window is not shown\n");
        return EXIT_FAILURE;
    }
    std::printf("; the probes saw:\n");
    for (const Probe& probe : probes) {
        if (!picture.contains(probe.x, probe.y)) {
            std::printf("  %s: outside the %dx%d window\n", probe.text.c_str(), picture.width,
                        picture.height);
            continue;
        }
        const Colour& seen = picture.at(probe.x, probe.y);
        std::printf("  %s: %02X%02X%02X%s\n", probe.text.c_str(), seen.red, seen.green, seen.blue,
                    holds(probe, picture) ? "" : "  <- not as awaited");
    }
    if (savePng(picture, keep))
        std::printf("the screen is kept in %s\n", keep.c_str());
    else
        std::printf("the screen could not be kept in %s\n", keep.c_str());
    return EXIT_FAILURE;
}

int await(Display* display, Window window, const char* seconds, const std::string& keep, const char* what,
          const std::vector<Probe>& probes) {
    Clock::time_point deadline = deadlineAfter(seconds);
    while (!probesHold(display, window, probes)) {
        if (Clock::now() > deadline) return reportWait(display, window, seconds, keep, what, probes);
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    return EXIT_SUCCESS;
}

int save(Display* display, Window window, const std::string& path) {
    Picture picture;
    if (!grabWhole(display, window, picture) || !savePng(picture, path)) {
        std::fprintf(stderr, "window-picture: no picture of the window for %s\n", path.c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int usage() {
    std::fprintf(stderr, "usage: window-picture find TITLE SECONDS\n"
                         "       window-picture await WINDOW SECONDS PICTURE WHAT X,Y=RRGGBB|X,Y!=RRGGBB...\n"
                         "       window-picture save WINDOW PICTURE\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string verb = argv[1];
    std::vector<Probe> probes;
    if (verb == "await") {
        if (argc < 7) return usage();
        for (int index = 6; index < argc; ++index) {
            Probe probe;
            if (!parseProbe(argv[index], probe)) {
                std::fprintf(stderr, "window-picture: \"%s\" is no probe\n", argv[index]);
                return usage();
            }
            probes.push_back(probe);
        }
    } else if (!(verb == "find" && argc == 4) && !(verb == "save" && argc == 4)) {
        return usage();
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window-picture: no display\n");
        return EXIT_FAILURE;
    }
    XSetErrorHandler(ignoreError);
    int status = EXIT_FAILURE;
    if (verb == "find") {
        status = find(display, argv[2], argv[3]);
    } else {
        Window window = Window(std::strtoul(argv[2], nullptr, 0));
        status = verb == "save" ? save(display, window, argv[3])
                                : await(display, window, argv[3], argv[4], argv[5], probes);
    }
    XCloseDisplay(display);
    return status;
}
