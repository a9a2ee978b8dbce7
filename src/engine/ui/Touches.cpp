/*
 * Turns raw fingers, mouse and wheel into calls on touch targets. Dispatch runs in the interface
 * stage and passes each finger to Track, which finds the topmost graphic, then the target above
 * it, and keeps a Contact per finger id until the finger lifts. Enter reports changes of the
 * target under the finger, and Drag may take the touch away from the pressed target.
 */
#include "engine/ui/Touches.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace kivra {

namespace {

/// How far a finger moves before it drags, as a share of the screen's height.
constexpr float kDragThreshold = 0.015f;

bool Usable(const Ref<TouchTarget>& target)
{
    return target && target->Live() && target->interactable;
}

Ref<TouchTarget> TargetAbove(const Ref<Graphic>& graphic, bool forDrags = false)
{
    // Climbs from the graphic to the nearest live target. One that is not interactable ends the
    // search with nothing, so the touch does not fall through to a parent. For drags, targets that
    // refuse them are skipped: a button in a scroll view takes the press and the view takes the
    // drag.
    for (Ref<SceneObject> object = graphic ? Ref(&graphic->Object()) : nullptr; object; object = object->Parent()) {
        const Ref<TouchTarget> target = object->Get<TouchTarget>();
        if (target && target->Live() && (!forDrags || target->TakesDrags()))
            return target->interactable ? target : nullptr;
    }
    return {};
}

template <class... Args>
void Tell(Ref<TouchTarget> target, void (TouchTarget::*hook)(Args...), Args... args)
{
    if (target)
        Contained(target.Get(), [&] { (target.Get()->*hook)(args...); });
}

} // namespace

void TouchTarget::Describe(Schema<TouchTarget>& schema)
{
    schema.Base<Component>();
    FIELD(interactable);
}

Vec2 TouchTarget::ToLocal(Vec2 screenPoint) const
{
    const Rect view = Object().GetInParents<Canvas>()->Bounds();
    // Scales by height: with a view 1080 units high on a 2160 pixel screen, 500 pixels become 250
    // units.
    return Object().ToLocal(view.min + screenPoint * (view.Height() / Screen::Height()));
}

Ref<Graphic> Touches::GraphicAt(Vec2 screenPoint)
{
    const auto rank = [](const Canvas& canvas) { return std::pair(canvas.sortingLayer, canvas.sortingOrder); };
    Ref<Canvas> top;
    Ref<Graphic> found;
    for (const Ref<Canvas>& canvas : World::Use<Touches>().m_canvases) {
        // Lower canvases are skipped without a search; among equals the later one wins.
        if (top && rank(*canvas) < rank(*top))
            continue;
        if (const Ref<Graphic> graphic = canvas->GraphicAt(screenPoint)) {
            top = canvas;
            found = graphic;
        }
    }
    return found;
}

bool Touches::Reaches(const SceneObject& object)
{
    const Vec2 point = Canvas::ScreenPoint(object);
    const bool onScreen = point.x >= 0 && point.x <= Screen::Width() && point.y >= 0 && point.y <= Screen::Height();
    const Ref<Graphic> graphic = Enabled() && onScreen ? GraphicAt(point) : nullptr;
    return graphic && graphic->Object().IsInside(object);
}

void Touches::Run(Stage stage)
{
    if (stage == Stage::Interface)
        Dispatch();
    if (stage == Stage::Layout) {
        for (const Ref<Canvas>& canvas : m_canvases)
            Contained(canvas.Get(), [&] { canvas->UpdateLayout(); });
    }
}

void Touches::Dispatch()
{
    for (const Finger& finger : Input::Fingers())
        Track(finger);
    // Looked up again under a still mouse while something is hovered, so that a target that goes
    // away is let go.
    if (std::exchange(m_pointer, Input::Pointer()) != Input::Pointer() || m_hovered)
        m_hovered = m_enabled ? TargetAbove(GraphicAt(m_pointer)) : nullptr;
    if (m_enabled && Input::Wheel() != Vec2())
        Tell(TargetAbove(GraphicAt(m_pointer), true), &TouchTarget::OnWheel, Input::Wheel());
}

void Touches::Track(const Finger& finger)
{
    const Ref<Graphic> graphic = m_enabled ? GraphicAt(finger.position) : nullptr;
    const Ref<TouchTarget> under = TargetAbove(graphic);
    Contact& contact = m_contacts[finger.id];
    // A new press keeps the old `over`, so that Enter can still send its exit.
    if (finger.pressed)
        contact = {finger.position, under, contact.over, TargetAbove(graphic, true)};
    Enter(contact, contact.dragging ? nullptr : under);
    if (finger.pressed)
        Tell(under, &TouchTarget::OnPress, finger.position);
    if (m_enabled)
        Drag(contact, finger);
    if (!finger.released)
        return;

    Tell(contact.pressed, &TouchTarget::OnRelease);
    // A drag has emptied `pressed`, so no click follows it. Usable is asked again because
    // OnRelease may have changed the target.
    if (contact.pressed == under && Usable(under))
        Tell(under, &TouchTarget::OnClick);
    Enter(contact, nullptr);
    m_contacts.erase(finger.id);
}

void Touches::Enter(Contact& contact, Ref<TouchTarget> target)
{
    if (target == contact.over)
        return;
    Tell(std::exchange(contact.over, target), &TouchTarget::OnTouchExit);
    Tell(target, &TouchTarget::OnTouchEnter);
}

void Touches::Drag(Contact& contact, const Finger& finger)
{
    if (!Usable(contact.draggable))
        return;
    if (contact.dragging) {
        Tell(contact.draggable, &TouchTarget::OnDrag, finger.position - finger.delta, finger.position);
    } else if (Distance(contact.start, finger.position) > kDragThreshold * Screen::Height()) {
        contact.dragging = true;
        Tell(std::exchange(contact.pressed, nullptr), &TouchTarget::OnRelease);
        // The first drag starts at the press point, so the distance covered below the threshold is
        // not lost.
        Tell(contact.draggable, &TouchTarget::OnDrag, contact.start, finger.position);
    }
}

} // namespace kivra
