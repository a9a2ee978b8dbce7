#pragma once

#include "engine/ui/UiRect.h"

namespace kivra {

/// Slides the home screen's side and top panels out of the bag's way, and back.
class MenuController final : public Component {
public:
    static void Describe(Schema<MenuController>& schema);

    inline static Event<> onOpenPopUpBag{"onOpenPopUpBag"};

private:
    void OnStart() override;
    void OnClickBag();
    void AnimateUIClose() { Slide(true); }
    void AnimateUIOpen();
    void Slide(bool away);

    std::vector<Ref<UiRect>> leftUIComponents;
    std::vector<Ref<UiRect>> rightUIComponents;
    std::vector<Ref<UiRect>> topUIComponents;

    struct Panel {
        Ref<UiRect> rect;
        Vec2 home;
        Vec2 direction;
    };
    std::vector<Panel> m_panels;
};

/// Slides the play button out of the bag's way, and back.
class MenuPlayWorld final : public Component {
private:
    void OnCreate() override { m_rect = Get<UiRect>(); }
    void OnStart() override;
    void HideButton();
    Routine DisplayButton();

    Ref<UiRect> m_rect;
    Vec2 m_home;
};

} // namespace kivra
