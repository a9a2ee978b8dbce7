/*
 * Moves home screen widgets aside when the bag is opened and back when it is closed. A click on
 * the bag slides the controller's panels out and raises onOpenPopUpBag, which MenuPlayWorld
 * answers by sliding its button to the right. The return comes from PopupBag's own events, one for
 * the panels and another for the button.
 */
#include "game/home/widgets/Menus.h"

#include "engine/tween/Tween.h"
#include "game/home/bag/PopupBag.h"

namespace kivra {

REGISTER_COMPONENT(MenuController);
REGISTER_COMPONENT(MenuPlayWorld);

namespace {

constexpr float kSlideDistance = 500;
constexpr float kSlideTime = 0.5f;
constexpr float kReturnDelay = 0.5f;

/// Always measured from its home, so that an interrupted slide leaves nothing displaced.
void SlideTo(const Ref<UiRect>& rect, Vec2 home, Vec2 direction)
{
    // Ends a slide still under way, so that two tweens do not pull the same rect at once.
    Tween::KillAll(rect);
    Tween::AnchoredMove(rect, home + direction * kSlideDistance, kSlideTime).Ease(Ease::Linear);
}

} // namespace

void MenuController::Describe(Schema<MenuController>& schema)
{
    FIELD(leftUIComponents);
    FIELD(rightUIComponents);
    FIELD(topUIComponents);
    MESSAGE(OnClickBag);
}

void MenuController::OnStart()
{
    Listen(PopupBag::openMainMenuEvent, &MenuController::AnimateUIOpen);
    for (const auto& [rects, direction] : {std::pair(&leftUIComponents, kLeft), std::pair(&rightUIComponents, kRight),
                                           std::pair(&topUIComponents, kUp)}) {
        for (const Ref<UiRect>& rect : *rects) {
            if (!rect)
                return;
            m_panels.push_back({rect, rect->AnchoredPosition(), direction});
        }
    }
}

void MenuController::OnClickBag()
{
    AnimateUIClose();
    onOpenPopUpBag.Raise();
}

void MenuController::AnimateUIOpen()
{
    if (!leftUIComponents.empty() && !rightUIComponents.empty())
        Slide(false);
}

void MenuController::Slide(bool away)
{
    // A zero direction makes the target home + 0 * 500, so the same call also brings a panel back.
    for (const Panel& panel : m_panels)
        SlideTo(panel.rect, panel.home, away ? panel.direction : Vec2());
}

void MenuPlayWorld::OnStart()
{
    m_home = m_rect->AnchoredPosition();
    Listen(MenuController::onOpenPopUpBag, &MenuPlayWorld::HideButton);
    Listen(PopupBag::closePopupBag, &MenuPlayWorld::DisplayButton);
}

void MenuPlayWorld::HideButton()
{
    SlideTo(m_rect, m_home, kRight);
}

Routine MenuPlayWorld::DisplayButton()
{
    co_await Seconds(kReturnDelay);
    SlideTo(m_rect, m_home, {});
}

} // namespace kivra
