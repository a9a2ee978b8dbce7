#pragma once

#include "engine/ui/Canvas.h"
#include "engine/window/Input.h"

namespace kivra {

/// A real press and release at a point of the screen, over two frames.
inline void TapAt(Vec2 screenPoint)
{
    Input::PressFinger(0, screenPoint);
    World::Current().Step();
    Input::ReleaseFinger(0);
    World::Current().Step();
}

/// Whatever covers the object's centre gets the tap.
inline void TapOn(const SceneObject& object)
{
    TapAt(Canvas::ScreenPoint(object));
}

/// Drags from the object's centre by some screen pixels, and rests before lifting.
inline void DragFrom(const SceneObject& object, Vec2 offset)
{
    constexpr int kMovingFrames = 10;
    const Vec2 start = Canvas::ScreenPoint(object);
    Input::PressFinger(0, start);
    for (int frame = 1; frame <= 3 * kMovingFrames; ++frame) {
        World::Current().Step();
        Input::MoveFinger(0, Lerp(start, start + offset, float(frame) / kMovingFrames));
    }
    Input::ReleaseFinger(0);
    World::Current().Step();
}

} // namespace kivra
