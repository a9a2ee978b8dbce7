#pragma once

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace kivra {

/// The picture the player sees: 1280x720 until a window says otherwise.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    static float Aspect();
    /// The part that no notch covers, in pixels: on a desktop, all of it.
    static Rect SafeArea();
    static void Resize(int width, int height);
    /// Of the display, in hertz: 60 until a window says otherwise.
    static int RefreshRate();
    static void SetRefreshRate(int hertz);
    /// Keeps the display from dimming on its own.
    static void KeepAwake();

    /// Draws the current frame; needs no display.
    static Texture Capture();
    /// Writes the current frame as a PNG; false when the file could not be written.
    static bool Screenshot(const std::string& path);
};

} // namespace kivra
