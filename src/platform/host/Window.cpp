/*
 * Opens the game's window, feeds its events to the input code and shows the stage in it, centred
 * between black bars. `Display` owns the SDL objects; each draw fits the stage to the current
 * window size and stores the map that later events are translated with. `run` loads everything,
 * then `runFrames` repeats events, steps, drawing and waiting until the window closes. The send
 * methods push made-up events through the same SDL queue, so they take the path of real ones.
 */
#include "platform/host/Window.h"

#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/AppSettings.h"
#include "platform/host/Input.h"
#include "platform/host/Runtime.h"
#include "platform/host/SdlInput.h"
#include "platform/library/Library.h"
#include "platform/net/Net.h"
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <future>
#include <optional>
#include <random>
#include <thread>

namespace thornvale {
namespace {

using Time = std::chrono::steady_clock;
using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A whole number of nanoseconds: a rate of 25 would give 40,000,000.
constexpr Time::duration FRAME = std::chrono::nanoseconds(1'000'000'000 / Clock::FRAME_RATE);
/// After a longer stall, such as a suspended machine, the game goes on from now instead of racing.
constexpr Time::duration LONGEST_CATCH_UP = 8 * FRAME;
/// Beyond this the picture is stretched: drawing it would cost more than it shows.
constexpr double LARGEST_DRAWN_SCALE = 2;
/// Scales are multiples of this, which keeps backdrop tiles on whole pixels.
constexpr double SCALE_STEP = 1.0 / 200;
constexpr int ICON_SIZE = 128;

// The surface borrows the image's pixels, so the image must outlive it and its pixel vector must
// not be resized meanwhile. The format ignores the alpha byte.
SdlSurface surfaceOf(Image& image)
{
    return {SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                               image.width * 4, SDL_PIXELFORMAT_RGB888),
            &SDL_FreeSurface};
}

/// Without a socket name or a runtime directory no Wayland compositor can be reached, and trying anyway
/// makes its library print a complaint before the game can say that there is no display.
void skipUnreachableWayland()
{
    // A driver chosen by the user also ends the check here, so that choice is left alone.
    if (SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR"))
        return;
    // Lists the other drivers in SDL's own order, separated by commas, so its preference among
    // them is kept.
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index)
        if (const std::string_view driver = SDL_GetVideoDriver(index); driver != "wayland")
            drivers.append(drivers.empty() ? "" : ",").append(driver);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// Keeps the game's speed apart from the drawing speed. `due` is the time at which the next frame
// should begin.
void runFrames(Window& window)
{
    for (Time::time_point due = Time::now(); window.pumpEvents();) {
        if (Time::now() - due > LONGEST_CATCH_UP)
            due = Time::now();
        // Steps without drawing while at least half a frame late. With frames of 40 ms and 110 ms
        // gone since the start, `due` goes to 40, 80 and 120: three steps, then one picture. Past
        // the longest catch-up the loop gives up, and the check above sets `due` to now.
        do {
            Runtime::step();
            due += FRAME;
        } while (Time::now() >= due + FRAME / 2 && Time::now() - due <= LONGEST_CATCH_UP);
        window.draw();
        // Spare time goes to the library's checks, but only while more than half a frame is left,
        // so that a slow check is less likely to delay the next frame.
        while (Time::now() < due - FRAME / 2 && Library::checkSome()) {
        }
        std::this_thread::sleep_until(due);
    }
}

} // namespace

/// The open window, with the stage letterboxed in it.
class Window::Display {
public:
    // Hints and driver choice come before `SDL_Init`, which reads them. If a later step throws,
    // the members already built are still destroyed, and `_video` shuts SDL down.
    explicit Display(Renderer::Pace pace) : _pace(pace)
    {
        // `Input` already lets the first finger act as the mouse. With SDL's own imitation as
        // well, one touch would press twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        skipUnreachableWayland();
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            _fail(SDL_GetError());
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver without a screen counts only when it was asked for by name; otherwise the game
        // would run where nobody can see it.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
            _fail("no display is available");
        // X11 takes pixels directly, which is far cheaper than OpenGL where that is emulated. So does a
        // window that is only in memory.
        if (driver == "x11" || driver == "offscreen")
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

        _window.reset(SDL_CreateWindow("Thornvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       Stage::WIDTH, Stage::HEIGHT,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!_window)
            _fail(SDL_GetError());
        SDL_SetWindowMinimumSize(_window.get(), Stage::WIDTH / 4, Stage::HEIGHT / 4);
        // The game reads key events and no text events. With text input on, an input method could
        // keep keys to itself.
        SDL_StopTextInput();
        _hand.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    }

    void showIcon()
    {
        // Starts as transparent zeros, and the surface below keeps the alpha, so whatever the
        // drawing leaves open stays see-through in the icon.
        Image icon{ICON_SIZE, ICON_SIZE, std::vector<std::uint32_t>(std::size_t{ICON_SIZE} * ICON_SIZE)};
        const Ref<Clip> drawing = create("AppIcon");
        // Scales the clip to the icon's width: one 64 wide is drawn at 2. The lower limit of 1
        // avoids a division by zero for an empty clip.
        Renderer(ICON_SIZE / std::max(drawing->width(), 1.0)).draw(*drawing, Renderer::targetOf(icon));
        const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), ICON_SIZE, ICON_SIZE,
                                                                    32, ICON_SIZE * 4,
                                                                    SDL_PIXELFORMAT_ARGB8888),
                                 &SDL_FreeSurface);
        SDL_SetWindowIcon(_window.get(), surface.get());
    }

    /// False once the window has been closed.
    bool pumpEvents()
    {
        // Stops at the quit event, leaving whatever follows it in the queue. The map and size
        // handed on are those of the last layout.
        for (SDL_Event event; _open && SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT)
                _open = false;
            else
                feedInput(event, _toStage, _size);
        }
        return _open;
    }

    /// Sends an event as the window system would, and hands it on with those that came before it.
    void send(SDL_Event event)
    {
        event.common.timestamp = SDL_GetTicks();
        if (SDL_PushEvent(&event) < 0)
            throw FatalError(std::string("the window takes no more events: ") + SDL_GetError());
        // Handles the event before returning, so the caller can look at its effect at once.
        pumpEvents();
    }

    Uint32 id() const { return SDL_GetWindowID(_window.get()); }

    void sendWindowEvent(SDL_WindowEventID what)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = id();
        event.window.event = static_cast<Uint8>(what);
        send(event);
    }

    /// In the window's coordinates.
    SDL_Point placeOf(Point onStage) const
    {
        // Undoes the map that `feedInput` will apply. SDL's mouse events hold whole numbers, so
        // the place is rounded and may come back slightly off.
        const Point place = _toStage.inverted().apply(onStage);
        return {static_cast<int>(std::lround(place.x)), static_cast<int>(std::lround(place.y))};
    }

    Image picture() const
    {
        SDL_Surface* screen = SDL_GetWindowSurface(_window.get());
        if (!screen)
            return {};
        Image image{screen->w, screen->h, std::vector<std::uint32_t>(std::size_t(screen->w) * screen->h)};
        SDL_ConvertPixels(screen->w, screen->h, screen->format->format, screen->pixels, screen->pitch,
                          SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), screen->w * 4);
        // Window formats often have no alpha, so each pixel is made opaque explicitly.
        for (std::uint32_t& pixel : image.pixels)
            pixel |= 0xff000000;
        return image;
    }

    void draw()
    {
        // Asked for on each draw, because a resize makes the earlier surface invalid.
        SDL_Surface* screen = SDL_GetWindowSurface(_window.get());
        // A minimised window keeps its last layout and is not drawn.
        if (!screen || (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0)
            return;
        Renderer& renderer = _fit(*screen);

        const Uint32 format = screen->format->format;
        // Draws straight into the window when the stage is shown at the drawn scale and the pixels
        // have the renderer's layout. Shown at 2.5 it is drawn at 2, the widths differ, and the
        // other branch stretches it.
        if (_area.w == _picture.width &&
            (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888)) {
            // Rows are `pitch` bytes apart, which may be more than the width times 4, so the start
            // is worked out in bytes.
            char* corner =
                static_cast<char*>(screen->pixels) + std::ptrdiff_t{_area.y} * screen->pitch + _area.x * 4L;
            renderer.drawStage({corner, _area.w, _area.h, screen->pitch});
        } else {
            // Allocates on the first stretched frame after a change of scale; later frames reuse
            // the memory.
            _picture.pixels.resize(static_cast<std::size_t>(_picture.width) * _picture.height);
            renderer.drawStage(Renderer::targetOf(_picture));
            const SdlSurface picture = surfaceOf(_picture);
            // The linear stretch fails when the two formats differ; the scaled blit then converts,
            // with a coarser result. It may also write to its rectangle, hence the copy of
            // `_area`.
            if (SDL_Rect area = _area; SDL_SoftStretchLinear(picture.get(), nullptr, screen, &area) != 0)
                SDL_BlitScaled(picture.get(), nullptr, screen, &area);
        }
        SDL_UpdateWindowSurface(_window.get());

        // Sets the cursor only when it differs from the current one, not on every frame.
        if (SDL_Cursor* cursor = Input::showsHand() ? _hand.get() : SDL_GetDefaultCursor();
            cursor != SDL_GetCursor())
            SDL_SetCursor(cursor);
    }

private:
    [[noreturn]] static void _fail(const std::string& reason)
    {
        throw FatalError("Thornvale cannot open its window: " + reason);
    }

    /// Lays the stage out in the window, and gives the renderer for that size.
    Renderer& _fit(SDL_Surface& screen)
    {
        const double room = std::min(1.0 * screen.w / Stage::WIDTH, 1.0 * screen.h / Stage::HEIGHT);
        // Rounds down to a whole step: room for 1.5037 is 300.74 steps, so 300 steps, or 1.5. The
        // small addend keeps a quotient such as 229.9999999999 from losing a step. At least one
        // step remains, since the scale is divided by below.
        const double shown = std::max(std::floor(room / SCALE_STEP + 1e-6), 1.0) * SCALE_STEP;
        const double drawn = std::min(shown, LARGEST_DRAWN_SCALE);
        const auto pixels = [](double length) { return static_cast<int>(std::lround(length)); };
        // A renderer serves one scale, so it is replaced only when that changes. The picture loses
        // its pixels at the same time, and `draw` allocates them again if it needs them.
        if (!_renderer || _renderer->scale() != drawn) {
            _renderer.emplace(drawn, _pace);
            _picture = {pixels(Stage::WIDTH * drawn), pixels(Stage::HEIGHT * drawn), {}};
        }

        // Rounding must not push the stage past the surface, since `draw` may write straight into
        // it.
        const int width = std::min(pixels(Stage::WIDTH * shown), screen.w);
        const int height = std::min(pixels(Stage::HEIGHT * shown), screen.h);
        _area = {(screen.w - width) / 2, (screen.h - height) / 2, width, height};
        // Top, bottom, left and right. They are larger than needed and SDL clips them: on a
        // surface 1000 wide with the stage from 50 to 950, the right bar starts at 950 and only 50
        // of its pixels count. Without them an old picture would stay beside the stage.
        const SDL_Rect bars[] = {{0, 0, screen.w, _area.y},
                                 {0, _area.y + height, screen.w, screen.h},
                                 {0, 0, _area.x, screen.h},
                                 {_area.x + width, 0, screen.w, screen.h}};
        SDL_FillRects(&screen, bars, std::size(bars), SDL_MapRGB(screen.format, 0, 0, 0));

        // On a dense display the window's coordinates are coarser than its pixels.
        int across = 0, down = 0;
        SDL_GetWindowSize(_window.get(), &across, &down);
        _size = {static_cast<double>(across), static_cast<double>(down)};
        // Stage units per window coordinate. With 2000 pixels across 1000 coordinates and the
        // stage shown at 2, that is 2000 / 1000 / 2 = 1.
        const double unit = screen.w / _size.x / shown;
        // Takes the left and top bars off: with a bar of 100 pixels in that example the shift is
        // -50, so window coordinate 50 is the stage's left edge.
        _toStage = {unit, 0, 0, unit, -_area.x / shown, -_area.y / shown};
        return *_renderer;
    }

    // Declared first and so destroyed last: SDL must not shut down before the window and the
    // cursor are freed.
    struct Video {
        ~Video() { SDL_Quit(); }
    } _video;
    Renderer::Pace _pace;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> _hand{nullptr, &SDL_FreeCursor};
    std::optional<Renderer> _renderer;
    /// Has pixels only when the stage cannot be drawn straight into the window.
    Image _picture;
    // The stage's rectangle in the window, in pixels, whereas `_size` is in window coordinates.
    SDL_Rect _area{};
    Point _size;
    Matrix _toStage;
    bool _open = true;
};

// Making the icon creates a clip from the library, so its symbols have to be loaded by now.
Window::Window(std::unique_ptr<Display> display) : _display(std::move(display))
{
    _display->showIcon();
}

// Leaves out what `run` turns on: the sound device, the browser, real time and a random seed.
Window::Window() : Window(std::make_unique<Display>(Renderer::Pace::exact))
{
    // Lays the stage out, so that places on it can be sent before the first frame.
    _display->draw();
}

// Defined here because `Display` is a complete type only in this file, and its owner has to delete
// it.
Window::~Window() = default;

bool Window::pumpEvents()
{
    return _display->pumpEvents();
}

void Window::draw()
{
    _display->draw();
}

Image Window::picture() const
{
    return _display->picture();
}

void Window::sendKey(int code, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = _display->id();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = keySymbolOf(code);
    // Digits are recognised by their place on the keyboard, so a symbol alone would be read as
    // `OTHER_KEY`.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    _display->send(event);
}

void Window::sendPointer(Point place)
{
    const SDL_Point at = _display->placeOf(place);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = _display->id();
    event.motion.x = at.x;
    event.motion.y = at.y;
    _display->send(event);
    // Kept in stage coordinates, so a later button event lands on the same spot of the stage even
    // after the window was resized.
    _pointer = place;
}

void Window::sendButton(bool down)
{
    const SDL_Point at = _display->placeOf(_pointer);
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = _display->id();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = at.x;
    event.button.y = at.y;
    _display->send(event);
}

void Window::sendLeave()
{
    _display->sendWindowEvent(SDL_WINDOWEVENT_LEAVE);
}

void Window::sendFocus(bool gained)
{
    _display->sendWindowEvent(gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

// Returns 0 once the window has been closed and 1 after a `FatalError`, which is logged. Other
// exceptions pass through to the caller.
int Window::run(const std::function<void()>& start)
{
    try {
        // The three slow parts of a start share nothing, so they run side by side.
        std::future<void> symbols = std::async(std::launch::async, Library::load);
        std::future<void> sounds = std::async(std::launch::async, [] {
            Audio::useDevice();
            Audio::loadAll();
        });
        // Made on the calling thread, which also pumps the events, because SDL ties a window to
        // one thread. If this throws, the futures' destructors still wait for both loads to end.
        auto display = std::make_unique<Display>(Renderer::Pace::live);
        // Waits for the load and rethrows its error here, so a fault on the other thread reaches
        // the same handler.
        symbols.get();
        sounds.get();
        // Read now, so that a faulty settings file stops the start rather than a click much later.
        AppSettings::current();

        Window window(std::move(display));
        Random::seed(std::random_device()());
        Net::useBrowser();
        Clock::useRealTime();
        // Runs once everything is loaded and the clock, the random numbers and the network are set
        // up, but before the first frame.
        start();
        runFrames(window);
        return 0;
    } catch (const FatalError& error) {
        Log::warning(error.what());
        return 1;
    }
}

} // namespace thornvale
