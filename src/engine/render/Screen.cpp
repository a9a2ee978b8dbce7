/*
 * Keeps the screen's size and refresh rate, and paints the current frame on the CPU when asked:
 * the Renderer composes a draw list, which is rasterized into a pixel buffer and handed out as a
 * texture.
 */
#include "engine/render/Screen.h"

#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"

#include <SDL_video.h>

namespace kivra {
namespace {

int& width = PerWorld(1280);
int& height = PerWorld(720);
int& refreshRate = PerWorld(60);

} // namespace

int Screen::Width()
{
    return width;
}

int Screen::Height()
{
    return height;
}

Vec2 Screen::Size()
{
    return {static_cast<float>(width), static_cast<float>(height)};
}

float Screen::Aspect()
{
    return Size().x / Size().y;
}

Rect Screen::SafeArea()
{
    return {{0, 0}, Size()};
}

void Screen::Resize(int newWidth, int newHeight)
{
    // At least one pixel each way, so that Aspect never divides by zero.
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

int Screen::RefreshRate()
{
    return refreshRate;
}

void Screen::SetRefreshRate(int hertz)
{
    refreshRate = hertz;
}

void Screen::KeepAwake()
{
    SDL_DisableScreenSaver();
}

Texture Screen::Capture()
{
    DrawList list;
    World::Use<Renderer>().Compose(list);
    // Compose takes the same width and height, and rows follow each other without padding, so the
    // stride is the width.
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    Rasterize(list, pixels.data(), width);
    return {width, height, std::move(pixels)};
}

bool Screen::Screenshot(const std::string& path)
{
    return Capture().SavePng(path);
}

} // namespace kivra
