/*
 * Tints the skeleton, or failing that the sprite, through the alpha of its fill colour: Flash
 * switches it on and off, Fade lets it sink, and disabling clears it.
 */
#include "game/combat/HurtFlashEffect.h"

#include "engine/animation/Skeleton.h"
#include "engine/render/Sprite.h"

namespace kivra {

REGISTER_COMPONENT(HurtFlashEffect);

void HurtFlashEffect::Describe(Schema<HurtFlashEffect>& schema)
{
    FIELD(flashCount);
    FIELD(flashColor);
    FIELD(interval);
    FIELD(fadeTime);
}

void HurtFlashEffect::Fade()
{
    // Two fades at once would both write the fill.
    m_fadeTimer.Stop();
    m_fadeTimer = Run(IFade(fadeTime));
}

Routine HurtFlashEffect::FlashRoutine()
{
    // A negative count means the default; zero gives no flash.
    if (flashCount < 0)
        flashCount = DefaultFlashCount;
    for (int flash = 0; flash < flashCount; ++flash) {
        SetFill(1);
        co_await Seconds(interval);
        SetFill(0);
        co_await Seconds(interval);
    }
}

Routine HurtFlashEffect::IFade(float time)
{
    for (const double end = Clock::ExactTime() + time; Clock::ExactTime() < end;) {
        // Half a second into a fade of 2, the alpha is 1.5 / 2 = 0.75.
        SetFill(float(end - Clock::ExactTime()) / time);
        co_await NextFrame();
    }
    SetFill(0);
}

void HurtFlashEffect::SetFill(float phase)
{
    if (const auto skeleton = Get<Skeleton>())
        skeleton->fill = flashColor.WithAlpha(phase);
    else if (const auto sprite = Get<Sprite>())
        sprite->fill = flashColor.WithAlpha(phase);
}

} // namespace kivra
