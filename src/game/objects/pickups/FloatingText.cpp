/*
 * Runs a label's farewell as a chain of tweens, each phase started by the completion of the one
 * before, and the end of the label's own fade destroys its object.
 */
#include "game/objects/pickups/FloatingText.h"

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace kivra {

void FloatAway(Ref<Label> label, std::string text, float toY)
{
    constexpr float kRiseTime = 0.5f;
    constexpr float kFadeTime = 0.5f;

    label->SetText(std::move(text));
    SceneObject& object = label->Object();
    object.SetActive(true);
    // Upright relative to the parent, so callers change the parent first.
    object.SetLocalAngles({});
    Tween::MoveY(object, toY, kRiseTime).OnComplete([label] {
        if (const Ref<Sprite> icon = label->Object().GetInChildren<Sprite>())
            Tween::Fade(icon, 0, kFadeTime);
        Tween::Fade(label, 0, kFadeTime).OnComplete([label] { label->Object().Destroy(); });
    });
}

} // namespace kivra
