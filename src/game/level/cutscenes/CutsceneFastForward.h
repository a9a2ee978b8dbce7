#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Touches.h"

namespace kivra {

class Image;

/// The control that skips a cutscene when it is held long enough.
class CutsceneFastForward final : public TouchTarget {
public:
    static void Describe(Schema<CutsceneFastForward>& schema);

private:
    void OnEnable() override;
    void OnDisable() override { EndHold(); }
    void OnPress(Vec2 point) override;
    void OnRelease() override { EndHold(); }
    void ShowHold(bool holding);
    void EndHold() { ShowHold(false); }

    float m_condition = 10; // seconds
    Ref<Image> m_process;
    Ref<Image> m_arrow;

    bool m_skiping = false;
    bool m_skiped = false;
    Tween m_tweener;
};

} // namespace kivra
