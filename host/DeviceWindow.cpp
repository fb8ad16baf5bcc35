/*
 * Opens the game's SDL window with an OpenGL ES 1.1 context, gives the game an offscreen surface
 * of fixed size to draw into, and shows that surface scaled between black bars. Opening comes
 * first, since it also loads the framebuffer functions that the surfaces and the drawing call
 * through. Presenting copies the bound surface into a kept texture and draws that into the window;
 * showing the last frame draws the texture again without reading the surface. Both do so under a
 * SavedDrawingState, which puts back the GL state it recorded. Window, context, texture and
 * functions are globals, one set for the process.
 */
#include "DeviceWindow.h"

#include "LoadedLibraries.h"
#include "SystemFonts.h"

#include <GLES/gl.h>
#include <GLES/glext.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

namespace host {

namespace {

constexpr const char* WINDOW_TITLE = "Glorpland 2";
// The kept frame lives in a power-of-two texture; the surface fills its
// lower rows, which is where a copy from the framebuffer puts it.
constexpr int FRAME_TEXTURE_SIZE = 1024;
// Texture coordinates of the surface's top and right edges; the texture beyond them holds no
// picture.
constexpr float FRAME_TOP = float(DeviceWindow::SURFACE_HEIGHT) / FRAME_TEXTURE_SIZE;
constexpr float FRAME_RIGHT = float(DeviceWindow::SURFACE_WIDTH) / FRAME_TEXTURE_SIZE;

// Filled by loadFramebufferFunctions once a context is current. Until then the pointers are null,
// and a call through one would crash.
struct FramebufferFunctions {
    PFNGLGENFRAMEBUFFERSOESPROC genFramebuffers;
    PFNGLBINDFRAMEBUFFEROESPROC bindFramebuffer;
    PFNGLDELETEFRAMEBUFFERSOESPROC deleteFramebuffers;
    PFNGLGENRENDERBUFFERSOESPROC genRenderbuffers;
    PFNGLBINDRENDERBUFFEROESPROC bindRenderbuffer;
    PFNGLDELETERENDERBUFFERSOESPROC deleteRenderbuffers;
    PFNGLRENDERBUFFERSTORAGEOESPROC renderbufferStorage;
    PFNGLFRAMEBUFFERRENDERBUFFEROESPROC framebufferRenderbuffer;
    PFNGLGETRENDERBUFFERPARAMETERIVOESPROC getRenderbufferParameter;
    PFNGLCHECKFRAMEBUFFERSTATUSOESPROC checkFramebufferStatus;
};

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
FramebufferFunctions fbo;
// 0 until the first present. close resets it together with `hasFrame`, while `presentCount` runs
// on.
GLuint frameTexture = 0;
bool hasFrame = false;
int presentCount = 0;

template <class Function>
bool load(Function& function, const char* name) {
    function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    return function != nullptr;
}

bool loadFramebufferFunctions() {
    // glGetString gives null without a current context. The extension is looked up by name first
    // because a driver may hand out an address even for a function it does not support.
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!extensions || !std::strstr(extensions, "GL_OES_framebuffer_object")) return false;
    return load(fbo.genFramebuffers, "glGenFramebuffersOES") &&
           load(fbo.bindFramebuffer, "glBindFramebufferOES") &&
           load(fbo.deleteFramebuffers, "glDeleteFramebuffersOES") &&
           load(fbo.genRenderbuffers, "glGenRenderbuffersOES") &&
           load(fbo.bindRenderbuffer, "glBindRenderbufferOES") &&
           load(fbo.deleteRenderbuffers, "glDeleteRenderbuffersOES") &&
           load(fbo.renderbufferStorage, "glRenderbufferStorageOES") &&
           load(fbo.framebufferRenderbuffer, "glFramebufferRenderbufferOES") &&
           load(fbo.getRenderbufferParameter, "glGetRenderbufferParameterivOES") &&
           load(fbo.checkFramebufferStatus, "glCheckFramebufferStatusOES");
}

// As large as the screen allows, up to the surface size, keeping its shape.
void initialWindowSize(int& width, int& height) {
    width = DeviceWindow::SURFACE_WIDTH;
    height = DeviceWindow::SURFACE_HEIGHT;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // The 1.0 keeps a large screen from enlarging the window. Were the surface 600 high with 450
    // usable rows, and the width no tighter, both sides would shrink by 0.75.
    double scale = std::min({1.0, double(usable.w) / width, double(usable.h) / height});
    width = std::max(1, int(width * scale));
    height = std::max(1, int(height * scale));
}

// SDL's drivers that put a window on a screen; its others draw unseen.
constexpr const char* DRIVERS_THAT_SHOW[] = {"x11", "wayland", "KMSDRM"};
constexpr const char* X_DRIVER = "x11";
constexpr const char* WAYLAND_DRIVER = "wayland";
constexpr const char* OFFSCREEN_DRIVER = "offscreen";
constexpr char FIRST_PRINTABLE = ' ';
constexpr char LAST_PRINTABLE = '~';

bool offscreenVideo = false;

bool showsWindows(const char* driver) {
    return std::any_of(std::begin(DRIVERS_THAT_SHOW), std::end(DRIVERS_THAT_SHOW),
                       [driver](const char* shows) { return SDL_strcasecmp(driver, shows) == 0; });
}

// SDL_VIDEODRIVER holds one driver's name or several, between commas.
bool requestNames(const std::string& request, const char* driver) {
    // For "wayland,X11" the first pass compares positions 0 to 7 and the second starts at 8,
    // matching "x11" since case is ignored. min turns find's npos into the string's length, so the
    // loop ends after the last name.
    for (size_t start = 0; start <= request.size();) {
        size_t end = std::min(request.find(',', start), request.size());
        if (SDL_strcasecmp(request.substr(start, end - start).c_str(), driver) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Left to itself, SDL would end on drawing offscreen; Wayland is tried only
// where a compositor is named, so that its library has nothing to complain
// of on a desktop without one.
std::string desktopDrivers() {
    const char* compositor = std::getenv("WAYLAND_DISPLAY");
    if (compositor && *compositor) return std::string(X_DRIVER) + "," + WAYLAND_DRIVER;
    return X_DRIVER;
}

// As the X library reads a display's name: [protocol/][host]:number[.screen].
bool isXDisplayName(const std::string& name) {
    auto isNumber = [&name](size_t from, size_t to) {
        return to > from && std::all_of(name.begin() + from, name.begin() + to,
                                        [](char c) { return c >= '0' && c <= '9'; });
    };
    // The last colon is the one before the number; earlier ones belong to the protocol or host.
    size_t colon = name.rfind(':');
    if (colon == std::string::npos) return false;
    // Searching from the colon leaves dots in the host alone: "a.b:1.0" splits into display 1 and
    // screen 0. An empty number is refused, so ":" and ":0." both fail.
    size_t dot = name.find('.', colon);
    if (dot == std::string::npos) return isNumber(colon + 1, name.size());
    return isNumber(colon + 1, dot) && isNumber(dot + 1, name.size());
}

// Outside text quoted in the one line; what cannot be printed shows as '?',
// so that the line stays one.
std::string quoted(std::string text) {
    for (char& c : text)
        if (c < FIRST_PRINTABLE || c > LAST_PRINTABLE) c = '?';
    return "\"" + text + "\"";
}

// The checks go from the plainest cause to the last one left: only a well-formed name is blamed on
// the connection.
std::string missingXDisplay() {
    const char* name = std::getenv("DISPLAY");
    if (!name) return "DISPLAY is not set";
    if (!*name) return "DISPLAY is empty";
    if (!isXDisplayName(name)) return "DISPLAY " + quoted(name) + " is not an X display name such as \":0\"";
    return "cannot open the X display " + quoted(name);
}

// SDL's video on a driver that shows the window, or on the offscreen one
// when that was asked for.
bool startVideo(std::string& reason) {
    const char* environment = std::getenv("SDL_VIDEODRIVER");
    std::string request = environment ? environment : "";
    if (offscreenVideo) {
        // Override priority beats SDL_VIDEODRIVER in the environment, which a normal hint does
        // not, even where the variable is set but empty.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER, SDL_HINT_OVERRIDE);
    } else if (request.empty()) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, desktopDrivers().c_str(), SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // X counts as tried when the choice of driver was made here or the request names it;
        // DISPLAY then explains the failure.
        bool triedX = !offscreenVideo && (request.empty() || requestNames(request, X_DRIVER));
        reason = "no display: " + (triedX ? missingXDisplay() : std::string(SDL_GetError()));
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // A driver can start and still show nothing, as SDL's "dummy" does when requested. That counts
    // as a failure, so that the game does not run unseen unless offscreen video was chosen.
    if (offscreenVideo || showsWindows(driver)) return true;
    reason = "no display: the video driver " + quoted(driver) + " shows no window";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

bool fail(std::string& reason, const char* what) {
    // The error text is taken before closing, because the SDL calls in close may replace it.
    reason = std::string(what) + ": " + SDL_GetError();
    DeviceWindow::close();
    return false;
}

// What drawing into the surface relies on, put back after the window has
// been drawn into.
class SavedDrawingState {
public:
    // The matrix mode has to be read before the pushes switch it. Each push uses up a level of its
    // stack, and ES 1.1 promises only two for projection, so two of these objects must not be
    // alive at once.
    SavedDrawingState() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &framebuffer_);
        glGetIntegerv(GL_VIEWPORT, viewport_);
        glGetIntegerv(GL_MATRIX_MODE, &matrixMode_);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
        glGetFloatv(GL_CURRENT_COLOR, color_);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor_);
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &textureEnvironment_);
        saveArray(vertices_, GL_VERTEX_ARRAY_POINTER, GL_VERTEX_ARRAY_SIZE, GL_VERTEX_ARRAY_TYPE,
                  GL_VERTEX_ARRAY_STRIDE);
        saveArray(texCoords_, GL_TEXTURE_COORD_ARRAY_POINTER, GL_TEXTURE_COORD_ARRAY_SIZE,
                  GL_TEXTURE_COORD_ARRAY_TYPE, GL_TEXTURE_COORD_ARRAY_STRIDE);
        for (int index = 0; index < SWITCH_COUNT; ++index) enabled_[index] = glIsEnabled(SWITCHES[index]);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
    }

    ~SavedDrawingState() {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        // The pops work on whichever stack is current, so the saved mode goes back only after
        // both.
        glMatrixMode(matrixMode_);
        for (int index = 0; index < SWITCH_COUNT; ++index) setSwitch(SWITCHES[index], enabled_[index]);
        glVertexPointer(vertices_.size, vertices_.type, vertices_.stride, vertices_.pointer);
        glTexCoordPointer(texCoords_.size, texCoords_.type, texCoords_.stride, texCoords_.pointer);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, textureEnvironment_);
        glClearColor(clearColor_[0], clearColor_[1], clearColor_[2], clearColor_[3]);
        glColor4f(color_[0], color_[1], color_[2], color_[3]);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
        // Without this the game's next drawing would land in the window's own framebuffer and not
        // in its surface.
        fbo.bindFramebuffer(GL_FRAMEBUFFER_OES, framebuffer_);
    }

    SavedDrawingState(const SavedDrawingState&) = delete;
    SavedDrawingState& operator=(const SavedDrawingState&) = delete;

private:
    struct ArrayPointer {
        // These are the values GL itself starts an array with.
        GLint size = 4;
        GLint type = GL_FLOAT;
        GLint stride = 0;
        void* pointer = nullptr;
    };

    // Server switches and client arrays share one list because glIsEnabled answers for both;
    // setting them takes different calls, between which setSwitch chooses.
    static constexpr GLenum SWITCHES[] = {GL_SCISSOR_TEST, GL_TEXTURE_2D,   GL_BLEND,
                                          GL_DEPTH_TEST,   GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY,
                                          GL_COLOR_ARRAY};
    static constexpr int SWITCH_COUNT = sizeof(SWITCHES) / sizeof(SWITCHES[0]);

    static bool isClientState(GLenum name) {
        return name == GL_VERTEX_ARRAY || name == GL_TEXTURE_COORD_ARRAY || name == GL_COLOR_ARRAY;
    }

    static void setSwitch(GLenum name, bool on) {
        if (isClientState(name)) {
            on ? glEnableClientState(name) : glDisableClientState(name);
        } else {
            on ? glEnable(name) : glDisable(name);
        }
    }

    static void saveArray(ArrayPointer& array, GLenum pointer, GLenum size, GLenum type, GLenum stride) {
        glGetPointerv(pointer, &array.pointer);
        glGetIntegerv(size, &array.size);
        glGetIntegerv(type, &array.type);
        glGetIntegerv(stride, &array.stride);
    }

    GLint framebuffer_ = 0;
    GLint viewport_[4] = {};
    GLint matrixMode_ = GL_MODELVIEW;
    GLint texture_ = 0;
    GLfloat color_[4] = {};
    GLfloat clearColor_[4] = {};
    GLint textureEnvironment_ = GL_MODULATE;
    ArrayPointer vertices_;
    ArrayPointer texCoords_;
    bool enabled_[SWITCH_COUNT] = {};
};

// Has to run while the game's framebuffer is bound, since the copy reads from the current one. The
// texture gets its storage once, without pixels, and later frames overwrite the same rows. The
// texture binding is left changed, for the caller's SavedDrawingState to put back.
void keepBoundSurfaceAsFrame() {
    if (!frameTexture) {
        glGenTextures(1, &frameTexture);
        glBindTexture(GL_TEXTURE_2D, frameTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, FRAME_TEXTURE_SIZE, FRAME_TEXTURE_SIZE, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    }
    glBindTexture(GL_TEXTURE_2D, frameTexture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, DeviceWindow::SURFACE_WIDTH,
                        DeviceWindow::SURFACE_HEIGHT);
    hasFrame = true;
}

// Draws the kept frame into the window between black bars and shows it.
void drawFrameIntoWindow() {
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    Letterbox box = DeviceWindow::letterbox();

    fbo.bindFramebuffer(GL_FRAMEBUFFER_OES, 0);
    // glClear ignores the viewport but obeys the scissor, so a scissor left on by the game would
    // keep old pixels in the bars.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Before the first present there is no picture, and the window just turns black.
    if (hasFrame) {
        // Strip order: bottom left, bottom right, top left, top right. The copied rows start at
        // the bottom as the texture's do, so nothing is flipped.
        static const GLfloat corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
        static const GLfloat texCoords[] = {0, 0, FRAME_RIGHT, 0, 0, FRAME_TOP, FRAME_RIGHT, FRAME_TOP};
        // The letterbox counts rows from the top, GL from the bottom: with 961 drawable rows and a
        // box 960 high at y 0, the viewport starts at row 1.
        glViewport(box.x, drawableHeight - box.y - box.height, box.width, box.height);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrthof(0, 1, 0, 1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glBindTexture(GL_TEXTURE_2D, frameTexture);
        // GL's default minifying filter wants mipmaps, which this texture lacks; left at that, the
        // texture would be incomplete and the frame would draw untextured.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Replacing takes the texture's colour as it is; modulating would tint it with the game's
        // current colour.
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glEnable(GL_TEXTURE_2D);
        glDisableClientState(GL_COLOR_ARRAY);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(2, GL_FLOAT, 0, corners);
        glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
        // Translucent fills leave their own alpha in the surface; the window
        // keeps the cleared, opaque alpha so that a compositing desktop never
        // shows through the game.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    SDL_GL_SwapWindow(window);
}

} // namespace

bool DeviceWindow::open(std::string& reason) {
    if (window) return true;
    // The click that gives the window focus then also arrives as a button press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!startVideo(reason)) return false;
    // The fonts' configuration is read while the GL driver starts.
    prepareSystemFonts();
    // SDL reads these attributes while creating the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    int width = 0, height = 0;
    initialWindowSize(width, height);
    // Created hidden, so that nothing appears on screen until show is called, and a failure
    // further down closes a window nobody saw.
    window = SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                  SDL_WINDOW_HIDDEN);
    if (!window) return fail(reason, "no window");
    context = SDL_GL_CreateContext(window);
    if (!context || SDL_GL_MakeCurrent(window, context) != 0) return fail(reason, "no OpenGL ES 1.1 context");
    keepLibrariesLoadedUntilExit();
    if (!loadFramebufferFunctions()) {
        // fail appends SDL's last error, and a missing extension raises none, so one is set here
        // to keep an older, unrelated text out of the message.
        SDL_SetError("the framebuffer-object extension is missing");
        return fail(reason, "no OpenGL ES 1.1 context");
    }
    // With interval 0 a swap does not wait for the screen's refresh, so present does not hold its
    // caller to that pace.
    SDL_GL_SetSwapInterval(0);
    return true;
}

void DeviceWindow::useOffscreenVideo() {
    // startVideo reads this, so it has to be set before open; a window that is already open stays
    // as it is.
    offscreenVideo = true;
}

void DeviceWindow::openOrExit() {
    std::string reason;
    if (open(reason)) return;
    std::fprintf(stderr, "glorpland: %s\n", reason.c_str());
    std::exit(EXIT_FAILURE);
}

bool DeviceWindow::isOpen() {
    return window != nullptr;
}

void DeviceWindow::show() {
    if (window) SDL_ShowWindow(window);
}

// Desktops show icons small, and a large one can exceed what one X request
// carries; the picture is reduced by whole steps, averaging each block.
void DeviceWindow::setIcon(const int* argb, int width, int height) {
    constexpr int LARGEST_ICON = 64;
    if (!window || !argb || width <= 0 || height <= 0) return;
    // The division rounds up so that the longer side ends at 64 or less: 200 by 100 gives step 4
    // and an icon of 50 by 25. Columns and rows that do not fill a block are dropped: 130 by 65
    // gives step 3 and 43 by 21.
    int step = std::max(1, (std::max(width, height) + LARGEST_ICON - 1) / LARGEST_ICON);
    int w = width / step, h = height / step;
    // A long, thin picture can shrink to nothing: 640 by 4 gives step 10 and height 0, and the
    // window keeps the icon it had.
    if (w <= 0 || h <= 0) return;
    std::vector<uint32_t> reduced(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // One sum for each 8-bit channel, alpha included, because adding whole pixels would
            // carry from one channel into the next. The average rounds down: 10, 20, 30 and 41 add
            // up to 101 and give 25.
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < step; ++dy)
                for (int dx = 0; dx < step; ++dx) {
                    uint32_t p = static_cast<uint32_t>(argb[size_t(y * step + dy) * width + x * step + dx]);
                    for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xFF;
                }
            uint32_t pixel = 0;
            for (int c = 0; c < 4; ++c) pixel |= (sum[c] / (step * step)) << (8 * c);
            reduced[size_t(y) * w + x] = pixel;
        }
    // The SDL surface borrows the pixels of `reduced`, which therefore has to outlive it.
    // SDL_SetWindowIcon makes its own copy, so both can go afterwards.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(reduced.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// The order matters: the texture is deleted while its context still exists, and the context before
// its window. The checks let this run on a half-opened window, as fail needs, or a second time.
void DeviceWindow::close() {
    if (context && frameTexture) glDeleteTextures(1, &frameTexture);
    frameTexture = 0;
    hasFrame = false;
    if (context) SDL_GL_DeleteContext(context);
    context = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    // The video system stays up to the process's end: shutting it down
    // unloads the GL driver, whose own leftovers would then be unnamed.
}

// Needs an open window, since the function pointers and the context come from open.
DeviceWindow::Surface DeviceWindow::createSurface() {
    Surface surface;
    fbo.genFramebuffers(1, &surface.framebuffer);
    fbo.genRenderbuffers(1, &surface.colorRenderbuffer);
    fbo.bindFramebuffer(GL_FRAMEBUFFER_OES, surface.framebuffer);
    fbo.bindRenderbuffer(GL_RENDERBUFFER_OES, surface.colorRenderbuffer);
    fbo.renderbufferStorage(GL_RENDERBUFFER_OES, GL_RGBA8_OES, SURFACE_WIDTH, SURFACE_HEIGHT);
    fbo.framebufferRenderbuffer(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES,
                                surface.colorRenderbuffer);
    // The size GL really gave is read back and used for the depth buffer, because the extension
    // requires all attachments to be equally large.
    fbo.getRenderbufferParameter(GL_RENDERBUFFER_OES, GL_RENDERBUFFER_WIDTH_OES, &surface.width);
    fbo.getRenderbufferParameter(GL_RENDERBUFFER_OES, GL_RENDERBUFFER_HEIGHT_OES, &surface.height);
    fbo.genRenderbuffers(1, &surface.depthRenderbuffer);
    fbo.bindRenderbuffer(GL_RENDERBUFFER_OES, surface.depthRenderbuffer);
    fbo.renderbufferStorage(GL_RENDERBUFFER_OES, GL_DEPTH_COMPONENT16_OES, surface.width, surface.height);
    fbo.framebufferRenderbuffer(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES,
                                surface.depthRenderbuffer);
    fbo.bindFramebuffer(GL_FRAMEBUFFER_OES, surface.framebuffer);
    // Allocating the depth buffer left it bound; the caller gets the framebuffer and its colour
    // buffer bound, ready for drawing.
    fbo.bindRenderbuffer(GL_RENDERBUFFER_OES, surface.colorRenderbuffer);
    return surface;
}

void DeviceWindow::releaseSurface(Surface& surface) {
    // Once the context is gone its objects are gone too, and only the names are cleared. Clearing
    // them also makes a second release harmless, as GL ignores the name 0 when deleting.
    if (context) {
        fbo.bindFramebuffer(GL_FRAMEBUFFER_OES, 0);
        fbo.deleteFramebuffers(1, &surface.framebuffer);
        fbo.deleteRenderbuffers(1, &surface.colorRenderbuffer);
        fbo.deleteRenderbuffers(1, &surface.depthRenderbuffer);
    }
    surface = Surface();
}

void DeviceWindow::present() {
    if (!window) return;
    // Comes before the copy, which already changes the texture binding, and restores everything
    // when the function returns, after the swap.
    SavedDrawingState saved;
    keepBoundSurfaceAsFrame();
    drawFrameIntoWindow();
    // Counts the game's own frames; a redraw by showLastFrame is not one.
    ++presentCount;
}

int DeviceWindow::presentedFrames() {
    return presentCount;
}

// Runs when the window is uncovered or resized, between the game's frames, so whatever surface the
// game has bound is neither read nor changed.
void DeviceWindow::showLastFrame() {
    if (!window) return;
    SavedDrawingState saved;
    drawFrameIntoWindow();
}

// Measured in drawable pixels, and asked for anew at each drawing, so a resized window needs no
// bookkeeping. Without a window the surface is fitted into 0 by 0.
Letterbox DeviceWindow::letterbox() {
    int drawableWidth = 0, drawableHeight = 0;
    if (window) SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    return fitSurface(drawableWidth, drawableHeight, SURFACE_WIDTH, SURFACE_HEIGHT);
}

SurfacePoint DeviceWindow::toSurface(double windowX, double windowY) {
    if (!window) return {};
    // The pointer comes in window units but the picture lies in drawable pixels, and on a
    // high-density screen a window 800 wide may have 1600 of them, so the conversion needs both
    // sizes.
    int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    return windowToSurface(windowX, windowY, windowWidth, windowHeight, drawableWidth, drawableHeight,
                           SURFACE_WIDTH, SURFACE_HEIGHT);
}

} // namespace host
