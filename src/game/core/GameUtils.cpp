/*
 * Helpers without state of their own: numbers, colours and durations become text, skeletons are
 * dressed, and objects are looked up in a hierarchy or a timeline. A lookup that finds nothing
 * gives an empty reference rather than an error.
 */
#include "game/core/GameUtils.h"

#include "device/Device.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Timeline.h"

namespace kivra {

std::string GameUtils::CoinToString(int64_t coin)
{
    const char separator = GetLanguageString(Device::Get().platform.Language()) == "vi" ? '.' : ',';
    std::string text = std::to_string(coin);
    const int firstDigit = coin < 0 ? 1 : 0;
    // Works from the right, so earlier insertions do not shift later ones. For 1234567 it inserts
    // at 4, then at 1, giving 1,234,567; for -123456 it stops at 1, so no separator follows the
    // minus sign. The cast keeps the position signed, as short numbers make it negative.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(at, 1, separator);
    return text;
}

std::string GameUtils::GetLanguageString(std::string_view language)
{
    return language == "vi" ? "vi" : "en-US";
}

Ref<SceneObject> GameUtils::RecursiveFindChild(const SceneObject& parent, std::string_view childName)
{
    for (const Ref<SceneObject>& child : parent.Children()) {
        // A child is tested before its descendants, and the parent itself is not tested.
        if (const Ref<SceneObject> found = child->Name() == childName ? child : RecursiveFindChild(*child, childName))
            return found;
    }
    return {};
}

void GameExtension::SetSkin(Skeleton& skeleton, const std::string& skinName)
{
    skeleton.SetSkins({skinName});
}

void GameExtension::SetMixSkin(Skeleton& skeleton, const std::string& skinName, const std::string& weapon)
{
    skeleton.SetSkins({skinName, weapon});
}

std::string GameExtension::ToColor(std::string_view input, Color color)
{
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a), input);
}

std::vector<Vec3> GameExtension::ToVector3Array(const std::vector<Vec2>& points)
{
    std::vector<Vec3> result(points.size());
    std::ranges::transform(points, result.begin(), GetV2FromV3);
    return result;
}

Ref<SceneObject> GameExtension::GetTransformBinding(Ref<Timeline> timeline, int track)
{
    if (!timeline || track < 0 || track >= std::ssize(timeline->Tracks()))
        return {};
    return timeline->Tracks()[track].keys.FirstTarget(timeline->Object());
}

std::string TimeExtension::FormatTime(FormatTimeType formatType, int seconds)
{
    std::array parts{seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
    const int shown = std::clamp(static_cast<int>(formatType), 0, 3);
    // Brings the shown parts to the front, where the format's indexes start. 3725 seconds are {1,
    // 2, 5}; as MinSec, two parts move and {2, 5, 1} prints as 02:05, the spare hour being
    // ignored.
    std::rotate(parts.begin(), parts.end() - shown, parts.end());
    return fmt::format(fmt::runtime(ToDescriptionString(formatType)), parts[0], parts[1], parts[2]);
}

std::string_view TimeExtension::ToDescriptionString(FormatTimeType formatType)
{
    switch (formatType) {
    case FormatTimeType::Sec:
        return "{0:02}";
    case FormatTimeType::MinSec:
        return "{0:02}:{1:02}";
    case FormatTimeType::HouMinSec:
        return "{0:02}:{1:02}:{2:02}";
    }
    return "";
}

} // namespace kivra
