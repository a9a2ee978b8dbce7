#pragma once

#include "engine/render/DrawList.h"

struct SDL_Window;

namespace kivra {

/// Puts draw lists into a window.
class Presenter {
public:
    /// Through the graphics card if the machine has one, else on the CPU. The environment variable
    /// SDL_RENDER_DRIVER decides instead when it is set: "software", or the name of another driver.
    static std::unique_ptr<Presenter> For(SDL_Window* window);

    virtual ~Presenter() = default;

    /// The window's size in pixels, which the list must have.
    virtual std::pair<int, int> Size() = 0;
    virtual void Present(const DrawList& list) = 0;
};

} // namespace kivra
