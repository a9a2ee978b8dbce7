#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// Lights up the skeleton or sprite on its object when it is hit.
class HurtFlashEffect final : public Component {
public:
    static constexpr int DefaultFlashCount = 3;

    static void Describe(Schema<HurtFlashEffect>& schema);

    /// A quick series of flashes.
    void Flash() { Run(FlashRoutine()); }
    /// One flash that fades out over `fadeTime`.
    void Fade();

    int flashCount = DefaultFlashCount;
    Color flashColor;
    /// Seconds of the lit and of the unlit half of a flash.
    float interval = 1.0f / 60;
    float fadeTime = 2;

private:
    void OnDisable() override { SetFill(0); }
    Routine FlashRoutine();
    Routine IFade(float time);
    void SetFill(float phase);

    RoutineHandle m_fadeTimer;
};

} // namespace kivra
