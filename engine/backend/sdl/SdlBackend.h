#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Color.h"

struct SDL_Renderer;

namespace engine {

// The desktop window: SDL2 video, drawing each frame at the frame loop's render phase, and
// window and input events into engine Input and Platform. One may be open at a time.
//
// Drawing: the main camera's background, the world's sprites and particles through that camera,
// then the interface canvases. The texts' layout uses this backend's font metrics while it is open.
class SdlBackend {
public:
    struct Options {
        int width = 540, height = 960;  // a portrait phone, shrunk to fit a smaller display
        bool fullscreen = false;
        // Draws into memory with the software renderer: no window, no video driver needed.
        bool windowless = false;
        // Fails rather than fall back to a window nobody can see (SDL's offscreen driver, picked
        // when no display answers), unless SDL_VIDEODRIVER asks for that driver.
        bool visible = false;
        std::string title = "Purrade";
    };

    // The drawn frame, RGBA8, rows from the top.
    struct Pixels {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        // x right, y down from the top left; clear outside.
        Color At(int x, int y) const;
    };

    SdlBackend();
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False, with error() telling why, when no window or renderer can be made.
    bool Open(const Options& options);
    void Close();
    bool isOpen() const;
    const std::string& error() const { return error_; }
    // The renderer's name ("software", "opengl", ...).
    std::string rendererName() const;
    // The renderer itself, for benchmarks that compare bare SDL drawing with ours.
    SDL_Renderer* sdlRenderer() const;

    // Window and input events since the last call go to Input and Platform (the screen size
    // too); the runner calls it before each frame.
    void PollEvents();
    // Draws the current state; the render phase of every frame calls it.
    void Draw();
    // Shows what Draw drew.
    void Present();

    // Reads the frame drawn last; read before Present, which may discard it.
    bool ReadPixels(Pixels& out) const;
    // A PNG of the frame drawn last; false after one error line.
    bool SaveScreenshot(const std::string& file) const;

    // Drawing size in pixels.
    int width() const;
    int height() const;

    // Where a mouse position (window points from the top left) lands on the screen (pixels from
    // the bottom left), for a window of windowW x windowH points drawn with pixelW x pixelH
    // pixels (more on a high-density display): the middle of the pixel under it.
    static Vector2 MouseToScreen(int x, int y, int windowW, int windowH, int pixelW, int pixelH);
    // Where a touch (0..1 across the window from the top left) lands on the screen.
    static Vector2 TouchToScreen(float x, float y, int pixelW, int pixelH);

    // The pad direction (an Input::Key) a stick at (x, y) holds, SDL's axis units, y down; -1 for
    // none. `held` is the one held so far.
    static int StickDirection(int x, int y, int held);

private:
    void StickMoved(int joystick);
    void DrawFocusMark(int height);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

}  // namespace engine
