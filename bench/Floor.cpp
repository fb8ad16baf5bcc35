// The floor the game's figures are measured against: a bare program on the
// same GL that clears, draws one blended, textured quad over the whole
// 1024 x 768 surface and presents, frame after frame. It prints its launch
// time, its CPU and wall time a frame and its peak memory, in the form that
// bench/run-bench.sh reads.

#include "Timing.h"

#include <GLES/gl.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using glorp_bench::processCpuMs;
using glorp_bench::sinceLaunchMs;
using glorp_bench::wallMs;

constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;
constexpr int TEXTURE_SIDE = 1024;

void drawFrame(GLuint texture) {
    static const GLfloat corners[] = {0, 0, WIDTH, 0, 0, HEIGHT, WIDTH, HEIGHT};
    // The texture is square but the surface is not: 768 / 1024 = 0.75 of its height maps one texel
    // to one pixel.
    static const GLfloat texels[] = {0, 0, 1, 0, 0, 0.75f, 1, 0.75f};
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, corners);
    glTexCoordPointer(2, GL_FLOAT, 0, texels);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace

// The optional argument is the number of frames to average over, 300 without it. The first frame
// is drawn apart and stays out of the averages.
int main(int argc, char** argv) {
    int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor: no display: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first. ES 1.1 has the fixed-function calls that drawFrame uses.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, WIDTH,
                                          HEIGHT, SDL_WINDOW_OPENGL);
    // Without a window no context is tried, so SDL_GetError still holds the window's error and one
    // message serves both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "floor: no GL context: %s\n", SDL_GetError());
        return 1;
    }
    // Asks for presents that do not wait for the display's refresh, which would otherwise set the
    // wall time of a frame.
    SDL_GL_SetSwapInterval(0);
    glViewport(0, 0, WIDTH, HEIGHT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Puts the origin at the top left with y growing downwards, one unit to a pixel, which the
    // corners in drawFrame rely on.
    glOrthof(0, WIDTH, HEIGHT, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    std::vector<unsigned char> pixels(TEXTURE_SIDE * TEXTURE_SIDE * 4);
    // Fills colour and alpha with scattered values, keeping bits 24 to 31 of each product: index 1
    // gives 158, index 2 gives 60. Varied alpha gives the blending real work.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 2654435761u >> 24);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter wants mipmaps; with only level 0 loaded, the texture would
    // count as incomplete and not be drawn.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, TEXTURE_SIDE, TEXTURE_SIDE, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());

    drawFrame(texture);
    SDL_GL_SwapWindow(window);
    std::printf("launch_to_first_frame_ms %.1f\n", sinceLaunchMs());

    double cpu = processCpuMs();
    double wall = wallMs();
    for (int i = 0; i < frames; ++i) {
        SDL_Event event;
        // Events are drained and ignored, so a request to close the window does not cut the run
        // short.
        while (SDL_PollEvent(&event)) {}
        drawFrame(texture);
        SDL_GL_SwapWindow(window);
    }
    // Waits for the drawing still queued, so that its time falls inside the totals read next.
    glFinish();
    std::printf("frame_cpu_ms %.2f\n", (processCpuMs() - cpu) / frames);
    std::printf("frame_wall_ms %.2f\n", (wallMs() - wall) / frames);
    std::printf("peak_memory_mb %.1f\n", glorp_bench::peakMemoryMb());

    glDeleteTextures(1, &texture);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
