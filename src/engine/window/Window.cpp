/*
 * Opens the desktop window and runs the main loop in it. Each turn waits for the frame's time,
 * passes SDL's events on to Input, brings Screen up to date and steps the world. Drawing happens
 * in a hook on the renderer, which composes the list and presents it unless the turn is late or
 * the window is minimized. A skipped draw does not skip the step, so a late game catches up by
 * stepping without drawing. Pointer positions are turned into screen pixels from the bottom left
 * before Input gets them.
 */
#include "engine/window/Window.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/window/Input.h"
#include "engine/window/Presenter.h"

#include <SDL.h>
#include <ctime>
#include <thread>

namespace kivra {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Touch ids are never negative, so no touch can be taken for the mouse.
constexpr int kMouseFinger = -1;

/// Set before main runs.
const auto programStart = std::chrono::steady_clock::now();

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Keeps the frames on time: sleeps when early, and has draws skipped when late.
class Pacer {
public:
    /// Waits for the next frame; false when there is no time to draw it.
    bool Wait()
    {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(Clock::TargetFrameRate(), 1);
        std::this_thread::sleep_until(m_due);
        const auto now = std::chrono::steady_clock::now();
        if (now - m_due > kLongestCatchUp)
            m_due = now;
        m_due += period;
        // The due time has already moved on, so a draw is skipped once the frame is more than one
        // and a half periods late: about 25 ms at 60 frames a second. After five skips in a row
        // one frame is drawn anyway, so the picture keeps moving on a slow machine.
        m_skipped = now > m_due + period / 2 && m_skipped < kMostSkippedDraws ? m_skipped + 1 : 0;
        return m_skipped == 0;
    }

private:
    /// After a longer stall the game goes on from where it was instead of racing.
    static constexpr std::chrono::milliseconds kLongestCatchUp{250};
    static constexpr int kMostSkippedDraws = 5;

    std::chrono::steady_clock::time_point m_due = std::chrono::steady_clock::now();
    int m_skipped = 0;
};

/// Without a display SDL falls back on drivers that show nothing; those count only when asked for by name.
bool HasDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

} // namespace

Window::Window(const std::string& title, bool fullscreen)
{
    // Touches would otherwise arrive as mouse events too, and show up as two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // HasDisplay comes second because there is no current driver to name until SDL has started its
    // video.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !HasDisplay())
        throw std::runtime_error("there is no display to open a window on");
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                    (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!m_window)
        throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(m_window, kWidth / 2, kHeight / 2);
    m_presenter = Presenter::For(m_window);
    if (SDL_DisplayMode mode;
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode) == 0 && mode.refresh_rate > 0)
        Screen::SetRefreshRate(mode.refresh_rate);
}

Window::~Window()
{
    // The presenter draws through the window, so it has to go first.
    m_presenter.reset();
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::Run(World& world)
{
    Renderer& renderer = World::Use<Renderer>();
    bool draws = false;
    std::chrono::steady_clock::time_point firstDraw;
    std::clock_t firstDrawClock = 0;
    int64_t firstDrawFrame = 0;
    renderer.onDraw = [&] {
        if (!draws)
            return;
        renderer.Compose(m_list);
        m_presenter->Present(m_list);
        // The clocks start once the first frame is shown, which leaves loading out of the
        // averages.
        if (m_tally.draws++ == 0) {
            firstDraw = std::chrono::steady_clock::now();
            firstDrawClock = std::clock();
            firstDrawFrame = m_tally.frames;
            m_tally.firstDrawSeconds = SecondsSince(programStart);
        }
    };
    for (Pacer pacer; !world.ExitStatus(); ++m_tally.frames) {
        // Wait comes first in the condition, so that a minimized window still keeps the pace.
        draws = pacer.Wait() && !(SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED);
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event, world);
        // Needed every turn even at an unchanged size: the CPU presenter fetches its surface here.
        const auto [width, height] = m_presenter->Size();
        Screen::Resize(width, height);
        world.Step();
    }
    // The hook refers to locals of this method and must not outlive it.
    renderer.onDraw = nullptr;
    if (const int64_t frames = m_tally.frames - firstDrawFrame; frames > 0) {
        m_tally.framesPerSecond = static_cast<double>(frames) / SecondsSince(firstDraw);
        m_tally.cpuMillisecondsPerFrame =
            static_cast<double>(std::clock() - firstDrawClock) / CLOCKS_PER_SEC * 1000 / static_cast<double>(frames);
    }
    world.Quit();
    return *world.ExitStatus();
}

void Window::Handle(const SDL_Event& event, World& world)
{
    switch (event.type) {
    case SDL_QUIT: // Also SIGINT and SIGTERM.
        return world.RequestExit();
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            world.SetApplicationPaused(event.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return HandleKey(event);
    case SDL_TEXTINPUT:
        return Input::Type(event.text.text);
    default:
        return HandlePointer(event);
    }
}

void Window::HandleKey(const SDL_Event& event)
{
    // SDL repeats the event while a key is held; F11 would flip the window back and forth.
    if (event.key.repeat)
        return;
    const auto key = static_cast<Key>(event.key.keysym.scancode);
    const bool down = event.type == SDL_KEYDOWN;
    Input::SetKey(key, down);
    if (key == Key::F11 && down)
        SDL_SetWindowFullscreen(
            m_window, SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::HandlePointer(const SDL_Event& event)
{
    // Cuts SDL's 64-bit id down to the range from 0 to the largest int.
    const auto touchId = [&] { return static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max()); };
    // SDL gives touches as fractions from the top left: at a height of 720, y = 0.25 becomes 0.75
    // * 720 = 540.
    const auto touchPoint = [&] { return Vec2{event.tfinger.x, 1 - event.tfinger.y} * Screen::Size(); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::PressFinger(kMouseFinger, ToScreen(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::ReleaseFinger(kMouseFinger);
        return;
    case SDL_MOUSEMOTION:
        // Without the button down there is no such finger, and only the pointer moves.
        return Input::MoveFinger(kMouseFinger, ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
        return Input::PressFinger(touchId(), touchPoint());
    case SDL_FINGERMOTION:
        return Input::MoveFinger(touchId(), touchPoint());
    case SDL_FINGERUP:
        return Input::ReleaseFinger(touchId());
    }
}

/// Window points are larger than pixels on a dense display.
Vec2 Window::ToScreen(int windowX, int windowY) const
{
    int width = 1, height = 1;
    SDL_GetWindowSize(m_window, &width, &height);
    // The half aims at the middle of a window point. With 1280 x 720 points on 2560 x 1440 pixels,
    // the top left point (0, 0) becomes (1, 1439).
    return Vec2{(windowX + 0.5f) / width, 1 - (windowY + 0.5f) / height} * Screen::Size();
}

} // namespace kivra
