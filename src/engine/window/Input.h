#pragma once

#include "engine/base/Math.h"

namespace kivra {

/// A key, by its place on the keyboard (its USB usage number). Keys without a name here come from Input::KeyNamed.
enum class Key {
    A = 4,
    D = 7,
    O = 18,
    P = 19,
    S = 22,
    W = 26,
    Return = 40,
    Escape = 41,
    Backspace = 42,
    Space = 44,
    F11 = 68,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
};

/// A touch on the screen, or the mouse while its button is held.
struct Finger {
    int id = 0;
    /// Screen pixels from the bottom left.
    Vec2 position;
    /// How far it moved since the last frame.
    Vec2 delta;
    bool pressed = false;
    /// It is gone in the next frame. Never in the same frame as `pressed`.
    bool released = false;
};

/// The keys and fingers of this frame. The window, the tests and the driver feed it; what they feed shows from the
/// next frame on, and a press lasts at least one frame.
class Input {
public:
    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    static std::span<const Finger> Fingers();
    /// The characters typed in this frame, as UTF-8.
    static const std::string& TypedText();
    /// Notches the mouse wheel turned in this frame; up and right are positive.
    static Vec2 Wheel();
    /// Where the mouse was last seen, in screen pixels from the bottom left.
    static Vec2 Pointer();

    /// While suspended, a key that goes down is held but never pressed; releases still count.
    static void SuspendKeys(bool suspended);

    /// "Right", "Space", "S"...
    static std::optional<Key> KeyNamed(const std::string& name);

    static void SetKey(Key key, bool down);
    static void PressFinger(int id, Vec2 position);
    /// Moves the pointer, and the finger if it is down.
    static void MoveFinger(int id, Vec2 position);
    static void ReleaseFinger(int id);
    static void Type(std::string_view text);
    static void TurnWheel(Vec2 notches);
};

} // namespace kivra
