/*
 * Owns the SDL window or off-screen surface, its renderer and the drawers, and connects them to
 * the frame loop. Open builds everything and adds two hooks: one turns SDL events into Input and
 * Platform calls ahead of the engine's own input step, the other draws the scene, then the canvas,
 * then the focus mark. All of this state lives in Impl, whose existence means open, and Close
 * takes it down in dependency order. Drawing and presenting are separate, so the pixels can be
 * read between them. Screen positions given to Input have their origin at the bottom left, while
 * SDL counts rows from the top.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/backend/sdl/CanvasDrawer.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/SceneDrawer.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Everything starts null, false or zero, so that Close can undo an Open that stopped half-way:
// each resource is released only if it was made.
struct SdlBackend::Impl {
    bool videoStarted = false;
    bool imageStarted = false;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // windowless drawing target
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<SceneDrawer> scene;
    std::unique_ptr<CanvasDrawer> canvas;
    std::vector<Renderer*> drawList;
    int inputHook = 0, renderHook = 0;
    bool fingerDown = false;  // the first finger down is the pointer until it lifts
    SDL_FingerID finger = 0;
    bool controllersStarted = false;
    std::vector<SDL_GameController*> controllers;
    // Which stick direction is held, per controller, so the stick acts like a pad.
    std::vector<std::pair<SDL_JoystickID, int>> stick;

    // Asks the renderer, not the window, because the output can have more pixels than the window
    // has points.
    int Width() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return w;
    }
    int Height() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return h;
    }
};

namespace {

using Key = Input::Key;

constexpr size_t kTextureBudgetPixels = 10u << 20;  // 40 MB of decoded files

// Matches key symbols, so the letters follow the keyboard layout. Escape and the phone's back key
// are missing here because PollEvents turns them into Back first.
std::optional<Key> KeyOf(SDL_Keycode sym, Uint16 mod) {
    switch (sym) {
        case SDLK_UP:
        case SDLK_w:
            return Key::Up;
        case SDLK_DOWN:
        case SDLK_s:
            return Key::Down;
        case SDLK_LEFT:
        case SDLK_a:
            return Key::Left;
        case SDLK_RIGHT:
        case SDLK_d:
            return Key::Right;
        case SDLK_SPACE:
            return Key::Start;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Submit;
        case SDLK_TAB:
            return (mod & KMOD_SHIFT) ? Key::Previous : Key::Next;
        default:
            return std::nullopt;
    }
}

// Button B is left out because PollEvents handles it as Back before asking here.
std::optional<Key> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Submit;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Key::Previous;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Key::Next;
        default:
            return std::nullopt;
    }
}

// The window shrinks, keeping its shape, to fit a display too small for it.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    // If the display's size cannot be read, the requested size stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const float room = 0.92f;  // leave the title bar and some desk
    // The smallest ratio wins, and the 1.0 keeps a small window from being enlarged. Asking for
    // 1080 by 1920 on a usable area of 1920 by 1040 gives k = 0.92 * 1040 / 1920, about 0.498, so
    // the window becomes 538 by 956.
    const float k = std::min({1.0f, room * static_cast<float>(usable.w) / static_cast<float>(width),
                              room * static_cast<float>(usable.h) / static_cast<float>(height)});
    width = std::max(1, static_cast<int>(static_cast<float>(width) * k));
    height = std::max(1, static_cast<int>(static_cast<float>(height) * k));
}

bool IsVirtualDisplay() {
    // SDL has no current driver until the video subsystem is up, so this is meaningful only after
    // that; before, it answers false.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

Color SdlBackend::Pixels::At(int x, int y) const {
    // Coordinates outside the picture read as clear instead of running past the buffer.
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    // Rows are packed without gaps, top row first. In a picture 100 wide, (3, 2) starts at byte (2
    // * 100 + 3) * 4 = 812. The cast makes the product size_t, so a large picture does not
    // overflow int.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
    Close();
}

bool SdlBackend::isOpen() const {
    return impl_ != nullptr;
}

bool SdlBackend::Open(const Options& options) {
    // Opening again starts from nothing, so hooks and resources of an earlier Open are not left
    // behind.
    Close();
    error_.clear();
    impl_ = std::make_unique<Impl>();
    Impl& m = *impl_;
    auto fail = [this](const std::string& what) {
        // The SDL error is copied before Close, whose own SDL calls could replace it. Close also
        // destroys Impl, so m is dangling afterwards and every use of fail must return at once.
        error_ = what + ": " + SDL_GetError();
        Close();
        return false;
    };

    // A software renderer on a plain surface needs neither the video subsystem nor a window;
    // PollEvents then takes no events.
    if (options.windowless) {
        m.surface =
            SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!m.surface) return fail("cannot make a drawing surface");
        m.renderer = SDL_CreateSoftwareRenderer(m.surface);
        if (!m.renderer) return fail("cannot make a renderer");
    } else {
        // Touches come as touches, not also as mouse clicks.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot open a window");
        m.videoStarted = true;
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        // SDL can settle on a virtual driver by itself when it finds no display. A caller who
        // wants a visible window gets an error then, unless the environment named a driver on
        // purpose.
        if (options.visible && IsVirtualDisplay() && !(asked && *asked)) {
            // Sets the text that fail appends to its message.
            SDL_SetError("no display found");
            return fail("cannot open a window");
        }
        int w = options.width, h = options.height;
        // A virtual display has no desk to fit: the window keeps the size asked for.
        if (!options.fullscreen && !IsVirtualDisplay()) FitToDisplay(w, h);
        // With high DPI allowed, the output may be larger in pixels than the window is in points;
        // MouseToScreen makes up the difference.
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        m.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                    h, flags);
        if (!m.window) return fail("cannot open a window");
        // Without a display there is nothing to accelerate: draw in memory, as a screenshot wants.
        if (IsVirtualDisplay()) {
            // Its window surface is plain memory; by default SDL would mirror it into a texture of an
            // emulated GPU at every present.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        } else {
            m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED);
        }
        // Reached without a renderer on a virtual display, or when the accelerated one could not
        // be made.
        if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
        if (!m.renderer) return fail("cannot make a renderer for the window");
        // A missing controller subsystem only means no controller.
        m.controllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);

    m.imageStarted = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    // A missing PNG decoder is logged but does not stop the backend from opening.
    if (!m.imageStarted) Log::Error(std::string("Image decoder unavailable: ") + IMG_GetError());
    // Zeroed first, so a failed query reads as not software.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m.renderer, &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    m.textures = std::make_unique<TextureCache>(m.renderer, software);
    // About a phone's share for decoded art: a screen and its open window stay, the rest goes.
    m.textures->SetFileBudget(kTextureBudgetPixels);
    m.fonts = std::make_unique<FontLibrary>(m.renderer, software);
    // Text measurement uses this library from here on. If it cannot open, the canvas drawer is
    // built with a null font library.
    if (m.fonts->Open())
        FontMetrics::SetCurrent(m.fonts.get());
    else
        m.fonts.reset();
    // Both drawers hold on to the texture cache, so they are built after it and released before
    // it.
    m.scene = std::make_unique<SceneDrawer>(m.renderer, *m.textures);
    m.canvas = std::make_unique<CanvasDrawer>(m.renderer, *m.textures, m.fonts.get());

    // Before Input takes in the raw state, so this frame sees these events.
    m.inputHook = FrameLoop::AddHook(
        FramePhase::Input, [this] { PollEvents(); }, -2000);
    // This hook fills the target but does not show it; that waits for Present.
    m.renderHook = FrameLoop::AddHook(FramePhase::Render, [this] { Draw(); });
    // Sets the size now, so code that runs before the first input phase already sees the real
    // screen.
    Platform::SetScreenSize(m.Width(), m.Height());
    return true;
}

void SdlBackend::Close() {
    if (!impl_) return;
    Impl& m = *impl_;
    // The hooks go first because they call into this object; an id of 0 means none was added.
    if (m.inputHook) FrameLoop::RemoveHook(m.inputHook);
    if (m.renderHook) FrameLoop::RemoveHook(m.renderHook);
    // Withdraws the shared pointer before the library it points to is destroyed.
    if (m.fonts) FontMetrics::SetCurrent(nullptr);
    // Users go before what they use: drawers, then fonts and textures, then the renderer that made
    // the textures, then the window or surface it draws on.
    m.canvas.reset();
    m.scene.reset();
    m.fonts.reset();
    m.textures.reset();
    if (m.renderer) SDL_DestroyRenderer(m.renderer);
    if (m.window) SDL_DestroyWindow(m.window);
    if (m.surface) SDL_FreeSurface(m.surface);
    // Controllers must be closed while their subsystem is still running.
    for (SDL_GameController* c : m.controllers) SDL_GameControllerClose(c);
    m.controllers.clear();
    if (m.controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (m.imageStarted) IMG_Quit();
    if (m.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    impl_.reset();
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    // Gives an empty name when closed or when the query fails.
    if (!impl_ || SDL_GetRendererInfo(impl_->renderer, &info) != 0) return "";
    return info.name;
}

SDL_Renderer* SdlBackend::sdlRenderer() const {
    return impl_ ? impl_->renderer : nullptr;
}

int SdlBackend::width() const {
    return impl_ ? impl_->Width() : 0;
}

int SdlBackend::height() const {
    return impl_ ? impl_->Height() : 0;
}

// Converts a window point with y down to the centre of a screen pixel with y up. In a 400 by 800
// window with 800 by 1600 pixels, (100, 200) becomes pixel (200, 400) and returns (200.5, 1199.5).
Vector2 SdlBackend::MouseToScreen(int x, int y, int windowW, int windowH, int pixelW, int pixelH) {
    // Window points are not pixels on a high-density display.
    const float kx = static_cast<float>(pixelW) / static_cast<float>(std::max(windowW, 1));
    // The lower bound of 1 avoids dividing by zero for a window without size.
    const float ky = static_cast<float>(pixelH) / static_cast<float>(std::max(windowH, 1));
    // A pointer dragged outside the window stays on the nearest edge pixel. The inner max keeps
    // the clamp range valid when there are no pixels.
    const int px = std::clamp(static_cast<int>(static_cast<float>(x) * kx), 0, std::max(pixelW - 1, 0));
    const int py = std::clamp(static_cast<int>(static_cast<float>(y) * ky), 0, std::max(pixelH - 1, 0));
    return {static_cast<float>(px) + 0.5f, static_cast<float>(pixelH - py) - 0.5f};
}

// SDL gives touches as fractions of the window from the top left, so no point-to-pixel ratio is
// needed: (0.25, 0.1) on 800 by 1600 is (200, 1440).
Vector2 SdlBackend::TouchToScreen(float x, float y, int pixelW, int pixelH) {
    return {std::clamp(x, 0.0f, 1.0f) * static_cast<float>(pixelW),
            (1 - std::clamp(y, 0.0f, 1.0f)) * static_cast<float>(pixelH)};
}

void SdlBackend::PollEvents() {
    if (!impl_) return;
    Impl& m = *impl_;
    const int w = m.Width(), h = m.Height();
    // The screen is the renderer's pixels; a reset or a resize may have changed what Platform says.
    if (Platform::screenWidth() != w || Platform::screenHeight() != h) Platform::SetScreenSize(w, h);
    // Without a window the size is still kept in step above, but no events are taken from SDL.
    if (!m.window) return;

    int ww = 1, wh = 1;
    SDL_GetWindowSize(m.window, &ww, &wh);
    auto fromWindow = [&](int x, int y) { return MouseToScreen(x, y, ww, wh, w, h); };
    auto fromTouch = [&](float x, float y) { return TouchToScreen(x, y, w, h); };

    SDL_Event e;
    // Empties the queue, so everything that arrived since the last frame counts in this one.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                Platform::Quit();
                break;
            // A phone's home key, or a desktop window put out of sight, is the game going to the
            // background; the game stores its clock and record then and credits the time away after.
            case SDL_APP_WILLENTERBACKGROUND:
                Platform::SetInBackground(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Platform::SetInBackground(false);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    Platform::SetInBackground(true);
                else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                         e.window.event == SDL_WINDOWEVENT_SHOWN)
                    Platform::SetInBackground(false);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat is dropped, so a held key gives one press and one release.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    Input::SetBack(e.type == SDL_KEYDOWN);
                else if (auto key = KeyOf(e.key.keysym.sym, e.key.keysym.mod))
                    Input::SetKey(*key, e.type == SDL_KEYDOWN);
                break;
            // For an added device, which is a device index, the number SDL_GameControllerOpen
            // expects; for a removed one it is an instance id, hence the search below.
            case SDL_CONTROLLERDEVICEADDED:
                if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                    m.controllers.push_back(c);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                for (size_t i = 0; i < m.controllers.size(); ++i)
                    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(m.controllers[i])) ==
                        e.cdevice.which) {
                        SDL_GameControllerClose(m.controllers[i]);
                        m.controllers.erase(m.controllers.begin() + static_cast<long>(i));
                        // Leaves the loop at once, because the erase has shifted the remaining
                        // entries.
                        break;
                    }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B)
                    Input::SetBack(e.type == SDL_CONTROLLERBUTTONDOWN);
                else if (auto key = ButtonOf(e.cbutton.button))
                    Input::SetKey(*key, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                // A direction needs both axes, so StickMoved reads them afresh instead of using
                // the one value in the event.
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                    StickMoved(e.caxis.which);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Mouse events that SDL makes up from touches are ignored, as the finger cases
                // already move the pointer.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::SetPointer(e.type == SDL_MOUSEBUTTONDOWN, fromWindow(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::MovePointer(fromWindow(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
                // Touches made up from the mouse are skipped for the same reason, and further
                // fingers are ignored while the first is down.
                if (e.tfinger.touchId != SDL_MOUSE_TOUCHID && !m.fingerDown) {
                    m.fingerDown = true;
                    m.finger = e.tfinger.fingerId;
                    Input::SetPointer(true, fromTouch(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (m.fingerDown && e.tfinger.fingerId == m.finger)
                    Input::MovePointer(fromTouch(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                // Lifting another finger does not release the pointer; only the one that pressed
                // it does.
                if (m.fingerDown && e.tfinger.fingerId == m.finger) {
                    m.fingerDown = false;
                    Input::SetPointer(false, fromTouch(e.tfinger.x, e.tfinger.y));
                }
                break;
            default:
                break;
        }
    }
}

void SdlBackend::StickMoved(int joystick) {
    Impl& m = *impl_;
    SDL_GameController* c = SDL_GameControllerFromInstanceID(joystick);
    // The controller may have been unplugged since the event was queued.
    if (!c) return;
    const int x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    const int y = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
    auto held = std::find_if(m.stick.begin(), m.stick.end(), [&](auto& p) { return p.first == joystick; });
    // A stick seen for the first time starts with -1, meaning no direction held.
    if (held == m.stick.end()) held = m.stick.insert(m.stick.end(), {joystick, -1});
    const int was = held->second;
    held->second = StickDirection(x, y, was);
    // Axis events arrive in a stream while the stick moves; stopping here turns them into key
    // changes only when the direction changes.
    if (held->second == was) return;
    // The old direction is released before the new one is pressed, so rolling from up to right
    // never leaves both held by this stick.
    if (was >= 0) Input::SetKey(static_cast<Key>(was), false);
    if (held->second >= 0) Input::SetKey(static_cast<Key>(held->second), true);
}

// Returns a Key as an int, or -1 for none. From rest, x = 10000 gives -1; at 17000 it becomes
// Right, stays Right when eased back to 10000, and lets go at 7000.
int SdlBackend::StickDirection(int x, int y, int held) {
    // Pushed past half-way it points where it leans most; it lets go only near the middle, so a
    // stick resting at the threshold does not flicker.
    constexpr int kPress = 16000, kRelease = 8000;
    const int ax = std::abs(x), ay = std::abs(y);
    if (std::max(ax, ay) >= kPress) {
        // SDL's y grows downwards.
        if (ay >= ax) return static_cast<int>(y < 0 ? Key::Up : Key::Down);
        return static_cast<int>(x < 0 ? Key::Left : Key::Right);
    }
    // How far it still leans toward the held direction.
    const int lean = held == static_cast<int>(Key::Up)      ? -y
                     : held == static_cast<int>(Key::Down)  ? y
                     : held == static_cast<int>(Key::Left)  ? -x
                     : held == static_cast<int>(Key::Right) ? x
                                                            : 0;
    return lean > kRelease ? held : -1;
}

void SdlBackend::Draw() {
    if (!impl_) return;
    Impl& m = *impl_;
    const int w = m.Width(), h = m.Height();
    // A clip rectangle stays set on the renderer across frames, so one left by earlier drawing
    // would cut into this frame.
    SDL_RenderSetClipRect(m.renderer, nullptr);
    m.textures->BeginFrame();
    Camera* camera = Camera::main();
    // Without a main camera the background is black and the scene is skipped, but the canvas and
    // focus mark are still drawn.
    const SDL_Color bg = QuadPainter::ToSdl(camera ? camera->backgroundColor() : Color::black());
    SDL_SetRenderDrawColor(m.renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(m.renderer);
    if (camera) {
        DrawList::Collect(m.drawList);
        m.scene->Draw(*camera, m.drawList, w, h);
    }
    // Drawn after the scene so that the interface lies over it.
    m.canvas->Draw(w, h);
    DrawFocusMark(h);
}

void SdlBackend::DrawFocusMark(int h) {
    Impl& m = *impl_;
    GameObject* focus = EventSystem::focusedObject();
    // Objects without a RectTransform get no mark.
    auto* rt = focus ? dynamic_cast<RectTransform*>(focus->transform()) : nullptr;
    if (!rt) return;
    const Rect r = rt->rect();
    // Starts inside out so that the first corner sets all four limits. All corners are needed
    // because a rotated rectangle's extremes can come from any of them.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vector2 corner : {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMax(), r.yMin()},
                           Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()}}) {
        Vector2 p;
        // One corner that cannot be mapped drops the whole mark, as the box would be wrong.
        if (!rt->LocalToScreenPoint(corner, p)) return;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // A yellow frame inside a dark one reads on light and dark art alike; it grows with the screen.
    const int line = std::max(2, h / 320);
    // The two frames are 3 lines thick together but start 2 lines outside, so the innermost line
    // overlaps the object. At 6 pixels a line, that is 12 outside and 6 inside.
    const int pad = 2 * line;
    // The box is in SDL's rows, counted from the top, so its top comes from the largest screen y.
    SDL_Rect box{static_cast<int>(x0) - pad, h - static_cast<int>(y1) - pad,
                 static_cast<int>(x1 - x0) + 2 * pad, static_cast<int>(y1 - y0) + 2 * pad};
    auto frame = [&](int width, Uint8 r, Uint8 g, Uint8 b) {
        SDL_SetRenderDrawColor(m.renderer, r, g, b, 255);
        // Each pass draws a one-pixel outline and shrinks the shared box, so the second call to
        // frame carries on just inside the first.
        for (int i = 0; i < width; ++i) {
            SDL_RenderDrawRect(m.renderer, &box);
            box = {box.x + 1, box.y + 1, box.w - 2, box.h - 2};
        }
    };
    frame(line, 20, 20, 30);
    frame(2 * line, 255, 214, 0);
}

void SdlBackend::Present() {
    if (impl_) SDL_RenderPresent(impl_->renderer);
}

// Call it after drawing and before Present, since SDL does not promise what the target holds once
// it has been presented.
bool SdlBackend::ReadPixels(Pixels& out) const {
    if (!impl_) return false;
    out.width = impl_->Width();
    out.height = impl_->Height();
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    // An output without pixels counts as a failure, so the caller does not get an empty picture.
    if (out.rgba.empty()) return false;
    // The row length of width * 4 matches the packed layout that At relies on.
    return SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                                out.width * 4) == 0;
}

bool SdlBackend::SaveScreenshot(const std::string& file) const {
    Pixels px;
    if (!ReadPixels(px)) {
        Log::Error("Screenshot: cannot read the frame");
        return false;
    }
    // The surface borrows px's memory without copying it, so it must be freed before px goes out
    // of scope.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.rgba.data(), px.width, px.height, 32, px.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    // A surface that could not be made and a file that could not be written both end in the same
    // message below.
    bool ok = s && IMG_SavePNG(s, file.c_str()) == 0;
    if (s) SDL_FreeSurface(s);
    if (!ok) Log::Error("Screenshot: cannot write " + file);
    return ok;
}

}  // namespace engine
