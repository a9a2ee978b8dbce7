#pragma once

#include "engine/render/DrawList.h"

struct SDL_Window;
union SDL_Event;

namespace kivra {

class Presenter;
class World;

/// The desktop window: it feeds the input, paces the frames and shows them. F11 switches full screen.
class Window {
public:
    /// Throws, saying why, when there is no display.
    Window(const std::string& title, bool fullscreen);
    Window(const Window&) = delete;
    ~Window();

    /// What the window has done so far.
    struct Tally {
        int64_t frames = 0;
        int64_t draws = 0;
        /// From the start of the program to the first frame shown; 0 before it.
        double firstDrawSeconds = 0;
        /// From the first frame shown on: the processor time of the program per frame run, user and system, and frames
        /// run per second of real time.
        double cpuMillisecondsPerFrame = 0;
        double framesPerSecond = 0;
    };
    const Tally& Counted() const { return m_tally; }

    /// Runs frames until the window is closed, the process is asked to end or the world asks to exit; then quits the
    /// world. Returns the exit status.
    int Run(World& world);

private:
    void Handle(const SDL_Event& event, World& world);
    void HandleKey(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    Vec2 ToScreen(int windowX, int windowY) const;

    SDL_Window* m_window = nullptr;
    std::unique_ptr<Presenter> m_presenter;
    DrawList m_list;
    Tally m_tally;
};

} // namespace kivra
