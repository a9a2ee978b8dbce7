#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace kivra {

class TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
enum class PathShape { Straight, CatmullRom };

/// A handle to a change over time, which starts by itself:
///
///     m_move = Tween::Move(Object(), to, 0.5f).Ease(Ease::Linear).OnComplete([this] { Land(); });
///
/// A tween lives as long as its target, also while that is inactive, and dropping the handle does not stop it. Every
/// call on an empty or finished handle does nothing. The start value is read when the delay ends. A callback that uses
/// something which may be destroyed before the target needs `Guard`.
class Tween {
public:
    static constexpr int kForever = -1;

    // Objects. The Vec2 forms leave z alone.

    static Tween Move(Ref<SceneObject> target, Vec3 to, float seconds);
    static Tween Move(Ref<SceneObject> target, Vec2 to, float seconds);
    static Tween MoveX(Ref<SceneObject> target, float to, float seconds);
    static Tween MoveY(Ref<SceneObject> target, float to, float seconds);
    static Tween LocalMove(Ref<SceneObject> target, Vec3 to, float seconds);
    static Tween LocalMove(Ref<SceneObject> target, Vec2 to, float seconds);
    static Tween LocalMoveX(Ref<SceneObject> target, float to, float seconds);
    static Tween LocalMoveY(Ref<SceneObject> target, float to, float seconds);
    static Tween Scale(Ref<SceneObject> target, Vec3 to, float seconds);
    static Tween Scale(Ref<SceneObject> target, float to, float seconds);
    static Tween ScaleX(Ref<SceneObject> target, float to, float seconds);
    static Tween ScaleY(Ref<SceneObject> target, float to, float seconds);
    /// These two turn the shortest way.
    static Tween Rotate(Ref<SceneObject> target, float degrees, float seconds);
    static Tween LocalRotate(Ref<SceneObject> target, float degrees, float seconds);
    /// Turns through the whole difference, also beyond a full turn.
    static Tween Spin(Ref<SceneObject> target, float degrees, float seconds);
    /// One arc that rises `height` above the straight line. Linear unless told otherwise.
    static Tween Jump(Ref<SceneObject> target, Vec2 to, float height, float seconds);
    /// From where it stands through the world points, at an even pace. With `lookAhead`, a share of the path, the
    /// object turns its x axis to the point that far ahead.
    static Tween Path(Ref<SceneObject> target, std::vector<Vec3> points, float seconds,
                      PathShape shape = PathShape::Straight, float lookAhead = 0);
    /// The points are in the parent's space, so the path moves with the parent.
    static Tween LocalPath(Ref<SceneObject> target, std::vector<Vec3> points, float seconds, PathShape shape);
    /// Shakes fade out and end where they began; `vibrato` is swings per second.
    static Tween ShakePosition(Ref<SceneObject> target, float seconds, Vec2 strength, int vibrato = 10);
    static Tween ShakeRotation(Ref<SceneObject> target, float seconds, float degrees, int vibrato = 10);

    // Components: anything with a member `color`, `alpha` or `fillAmount`; for other properties there is To.

    template <class T>
    static Tween Tint(Ref<T> target, Color to, float seconds)
    {
        return To(target, &T::color, to, seconds);
    }
    /// A fade group's alpha, or that of a colour.
    template <class T>
    static Tween Fade(Ref<T> target, float to, float seconds)
    {
        if constexpr (requires { target->alpha; })
            return To(target, &T::alpha, to, seconds);
        else
            return To(
                target, [](T& it) { return it.color.a; }, [](T& it, float a) { it.color.a = a; }, to, seconds);
    }
    template <class T>
    static Tween Fill(Ref<T> target, float to, float seconds)
    {
        return To(target, &T::fillAmount, to, seconds);
    }
    /// Moves a UiRect by its anchored position.
    template <class T>
    static Tween AnchoredMove(Ref<T> target, Vec2 to, float seconds)
    {
        return To(target, &T::AnchoredPosition, &T::SetAnchoredPosition, to, seconds);
    }

    /// `Tween::To(m_line, &Line::width, 0, 0.3f)`
    template <class T, class V, class Owner>
    static Tween To(Ref<T> target, V Owner::*member, std::type_identity_t<V> to, float seconds)
    {
        return To(
            target, member, [member](T& it, V value) { it.*member = value; }, to, seconds);
    }
    /// `Tween::To(m_rect, &UiRect::Size, &UiRect::SetSize, {0, 120}, 0.5f)`. Lambdas get the target first.
    template <class T, class Get, class Set, class V = std::decay_t<std::invoke_result_t<Get, T&>>>
    static Tween To(Ref<T> target, Get get, Set set, std::type_identity_t<V> to, float seconds)
    {
        return Make(*target, seconds, [=] {
            const V from = std::invoke(get, *target);
            return Motion{[=](float t) { std::invoke(set, *target, Between(from, to, t)); }, Span(from, to)};
        });
    }
    /// Hands `apply` each value (float, int, Vec2, Vec3 or Color) for as long as `owner` lives.
    template <class V, class Apply>
    static Tween Value(const Entity& owner, V from, std::type_identity_t<V> to, float seconds, Apply apply)
    {
        return Make(owner, seconds, [=] {
            return Motion{[=](float t) { apply(Between(from, to, t)); }, Span(from, to)};
        });
    }

    // Sequences. Build one in the frame that makes it; its parts are then steered only through it.

    static Tween Sequence(const Entity& owner);
    Tween Append(Tween part) const;
    /// Starts together with the part appended last.
    Tween Join(Tween part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback action) const;

    // Settings.

    /// OutQuad unless set; a sequence is Linear.
    Tween Ease(kivra::Ease ease) const;
    Tween Delay(float seconds) const;
    /// The number of passes in all.
    Tween Loops(int passes, LoopType type = LoopType::Restart) const;
    /// The length given was a speed, in units per second.
    Tween SpeedBased() const;
    /// Runs in real time, also at time scale 0.
    Tween Unscaled() const;
    /// Stays after completing, to be played backward or again.
    Tween KeepAlive() const;
    Tween TimeScale(float scale) const;

    /// Once, when the delay ends.
    Tween OnStart(Callback action) const;
    /// At the start and on every resume.
    Tween OnPlay(Callback action) const;
    Tween OnPause(Callback action) const;
    Tween OnUpdate(Callback action) const;
    /// At the end of every pass.
    Tween OnLoop(Callback action) const;
    Tween OnComplete(Callback action) const;
    /// When backward play arrives at the start.
    Tween OnRewind(Callback action) const;
    /// With the index, among the points given to Path, of each one that is reached.
    Tween OnWaypoint(std::function<void(int)> action) const;

    // Control.

    /// Goes on in its current direction.
    Tween Play() const;
    Tween PlayForward() const;
    Tween PlayBackward() const;
    Tween Pause() const;
    Tween Restart() const;
    /// Moves the play head, without callbacks, to `seconds` into the given pass.
    Tween Seek(float seconds, int pass = 0) const;
    /// Stops it where it is, without completing.
    void Kill() const;
    /// Kills the tweens whose target or owner this is.
    static void KillAll(const Entity& target);
    static void KillAll(const WeakRef& target);
    /// How many of the world's tweens are alive, parts of sequences not counted.
    static int LiveCount();

    /// Neither killed nor, unless kept alive, complete.
    bool Alive() const;
    explicit operator bool() const { return Alive(); }
    bool Playing() const;
    bool Backward() const;
    /// Of one pass.
    float Duration() const;
    /// For routines: waits until it no longer plays.
    Wait Finished() const;

    /// What a tween does, settled when it starts.
    struct Motion {
        /// Takes the eased share of the change, plus the passes behind it in an incremental loop.
        std::function<void(float)> apply;
        float distance = 0;
        /// The shares at which a path's points lie.
        std::vector<float> waypoints;
    };
    static Tween Make(const Entity& target, float seconds, std::function<Motion()> begin);

private:
    template <class V>
    static V Between(V from, V to, float t)
    {
        if constexpr (std::is_integral_v<V>)
            return static_cast<V>(std::llround(from + (static_cast<double>(to) - from) * t));
        else
            return t == 1 ? to : Mix(from, to, t);
    }
    template <class V>
    static float Span(V from, V to)
    {
        if constexpr (std::is_arithmetic_v<V>)
            return std::abs(static_cast<float>(to - from));
        else if constexpr (std::is_same_v<V, Color>)
            return 1;
        else
            return (to - from).Length();
    }
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> m_state;
};

} // namespace kivra
