/*
 * Collects key, finger, text and wheel changes as they are fed and releases them frame by frame.
 * The feeding calls only append to a queue or to running sums; InputState takes these over in the
 * Input stage, and the queries read the result, which then holds until the next such stage.
 * Changes apply in the order they came, and the queue halts at the first one that would hide
 * another from this frame, so a tap quicker than a frame is still seen.
 */
#include "engine/window/Input.h"

#include "engine/scene/World.h"

#include <SDL_keyboard.h>
#include <bitset>

namespace kivra {
namespace {

/// Something fed to the input, waiting for its frame.
struct Change {
    enum class Kind { KeyDown, KeyUp, FingerDown, FingerMove, FingerUp };

    Kind kind;
    /// The key or the finger.
    int id;
    Vec2 position;
};

/// The input of this frame, and what has been fed since it began.
class InputState final : public System {
public:
    void Run(Stage stage) override
    {
        if (stage != Stage::Input)
            return;
        // Taken before any change is applied: a key counts as pressed or released by how `held`
        // differs from this copy.
        heldBefore = held;
        std::erase_if(fingers, [](const Finger& finger) { return finger.released; });
        // Keeps the id and position and resets the rest, so `pressed` and `delta` last a single
        // frame.
        for (Finger& finger : fingers)
            finger = {finger.id, finger.position};
        typed = std::exchange(typedSince, {});
        wheel = std::exchange(wheelSince, {});

        auto next = waiting.begin();
        while (next != waiting.end() && Apply(*next))
            ++next;
        waiting.erase(waiting.begin(), next);
    }

    std::bitset<SDL_NUM_SCANCODES> held, heldBefore;
    std::vector<Finger> fingers;
    std::vector<Change> waiting;
    std::string typed, typedSince;
    Vec2 wheel, wheelSince;
    Vec2 pointer;
    bool keysSuspended = false;

private:
    /// False when the change would undo one made in this frame: it and all after it then wait for the next.
    bool Apply(const Change& change)
    {
        if (change.kind != Change::Kind::KeyDown && change.kind != Change::Kind::KeyUp)
            return ApplyToFinger(change);
        const bool down = change.kind == Change::Kind::KeyDown;
        if (down && keysSuspended) {
            // Setting both makes the key look held since the last frame, so WasPressed stays
            // false.
            held[change.id] = heldBefore[change.id] = true;
            return true;
        }
        // The key has already changed in this frame. A repeat of the same change is dropped, the
        // opposite one waits: down and up fed together give a press in this frame and a release in
        // the next.
        if (held[change.id] != heldBefore[change.id])
            return held[change.id] == down;
        held[change.id] = down;
        return true;
    }

    bool ApplyToFinger(const Change& change)
    {
        const auto finger = std::ranges::find(fingers, change.id, &Finger::id);
        if (finger == fingers.end()) {
            if (change.kind == Change::Kind::FingerDown)
                fingers.push_back({.id = change.id, .position = change.position, .pressed = true});
        } else if (finger->pressed || finger->released) {
            // Even a move waits behind a fresh press, and holds back whatever was fed after it,
            // keys included.
            return false;
        } else if (change.kind == Change::Kind::FingerUp) {
            finger->released = true;
        } else {
            finger->delta += change.position - finger->position;
            finger->position = change.position;
        }
        // A release carries no position, so the pointer stays where it was.
        if (change.kind != Change::Kind::FingerUp)
            pointer = change.position;
        return true;
    }
};

InputState& State()
{
    return World::Use<InputState>();
}

} // namespace

bool Input::IsHeld(Key key)
{
    return State().held[static_cast<size_t>(key)];
}

bool Input::WasPressed(Key key)
{
    return IsHeld(key) && !State().heldBefore[static_cast<size_t>(key)];
}

bool Input::WasReleased(Key key)
{
    return !IsHeld(key) && State().heldBefore[static_cast<size_t>(key)];
}

std::span<const Finger> Input::Fingers()
{
    // The view is good until the next Input stage, which may add and erase fingers.
    return State().fingers;
}

const std::string& Input::TypedText()
{
    return State().typed;
}

Vec2 Input::Wheel()
{
    return State().wheel;
}

Vec2 Input::Pointer()
{
    return State().pointer;
}

void Input::SuspendKeys(bool suspended)
{
    State().keysSuspended = suspended;
}

std::optional<Key> Input::KeyNamed(const std::string& name)
{
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(static_cast<Key>(code));
}

void Input::SetKey(Key key, bool down)
{
    State().waiting.push_back({down ? Change::Kind::KeyDown : Change::Kind::KeyUp, static_cast<int>(key)});
}

void Input::PressFinger(int id, Vec2 position)
{
    State().waiting.push_back({Change::Kind::FingerDown, id, position});
}

void Input::MoveFinger(int id, Vec2 position)
{
    State().waiting.push_back({Change::Kind::FingerMove, id, position});
}

void Input::ReleaseFinger(int id)
{
    State().waiting.push_back({Change::Kind::FingerUp, id});
}

void Input::Type(std::string_view text)
{
    State().typedSince += text;
}

void Input::TurnWheel(Vec2 notches)
{
    State().wheelSince += notches;
}

} // namespace kivra
