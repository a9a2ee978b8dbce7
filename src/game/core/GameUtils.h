#pragma once

#include "engine/animation/StateMachine.h"
#include "engine/base/Enum.h"
#include "engine/scene/SceneObject.h"

namespace kivra {

class Skeleton;
class Timeline;

/// The counter format, the naming of state transitions, and small questions about objects.
class GameUtils {
public:
    /// With the group separators of the device's language: 1,234,567.
    static std::string CoinToString(int64_t coin);
    /// The culture for a device language such as "vi" or "de".
    static std::string GetLanguageString(std::string_view language);

    /// Declares a transition, named after its two states.
    template <class Id>
    static void SetTransition(typename Fsm<Id>::State& from, Id to)
    {
        from.SetTransition(EnumName(from.GetId()) + EnumName(to), to);
    }
    /// Does nothing unless the current state has declared it.
    template <class Id>
    static void Transition(Fsm<Id>& fsm, Id to)
    {
        fsm.Transition(EnumName(fsm.Current()) + EnumName(to));
    }

    /// Depth first.
    static Ref<SceneObject> RecursiveFindChild(const SceneObject& parent, std::string_view childName);
    static Vec3 TransformPointOnly(const SceneObject& object, Vec3 point) { return point + object.Position(); }
    static Vec3 InverseTransformPointOnly(const SceneObject& object, Vec3 point) { return point - object.Position(); }
};

/// Dressing skeletons, and small conversions.
class GameExtension {
public:
    /// These take off whatever it wore before.
    static void SetSkin(Skeleton& skeleton, const std::string& skinName);
    static void SetMixSkin(Skeleton& skeleton, const std::string& skinName, const std::string& weapon);

    /// Wraps the text in a colour tag.
    static std::string ToColor(std::string_view input, Color color);
    static std::vector<Vec3> ToVector3Array(const std::vector<Vec2>& points);
    static Vec3 GetV2FromV3(Vec2 point) { return point; }
    /// The object that the track animates first; empty when there is none.
    static Ref<SceneObject> GetTransformBinding(Ref<Timeline> timeline, int track);
};

/// Each value is the number of parts shown.
enum class FormatTimeType { Sec = 1, MinSec, HouMinSec };

/// Durations as text.
class TimeExtension {
public:
    /// "07", "02:07" or "01:02:07". Parts that are not shown are dropped, not carried over.
    static std::string FormatTime(FormatTimeType formatType, int seconds);
    static std::string_view ToDescriptionString(FormatTimeType formatType);
};

} // namespace kivra
