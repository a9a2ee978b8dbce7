#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace kivra {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(FadeGroup);
REGISTER_COMPONENT(UiClip);

namespace {

using Objects = std::vector<const SceneObject*>;

Rect ViewOf(const Camera* camera)
{
    constexpr float kHeightWithoutCamera = 10;
    return camera ? camera->View() : Rect::Around({}, Vec2(Screen::Aspect(), 1) * kHeightWithoutCamera);
}

/// Calls `visit` with the children that the canvas above them shows now; nested canvases go to `later`.
template <class Visit>
void ForEachShownChild(const SceneObject& object, Objects& later, Visit visit)
{
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!child.ActiveSelf())
            continue;
        const Ref<Canvas> canvas = child.Get<Canvas>();
        if (!canvas)
            visit(child);
        else if (canvas->Enabled() && canvas->Mode() == CanvasMode::Nested)
            later.push_back(&child);
    }
}

Ref<UiRect> ClipOf(const SceneObject& object)
{
    return object.Get<UiClip>() || object.Get<ScrollView>() ? object.Get<UiRect>() : nullptr;
}

bool Covers(const SceneObject& object, const Rect& area, Vec2 worldPoint)
{
    const std::optional<Affine> inverse = object.Pose().Inverse();
    return inverse && area.Contains(inverse->Point(worldPoint));
}

/// What fade groups and controls on the object do to the drawing of it and its descendants.
void ApplyLook(const SceneObject& object, DrawList& list)
{
    if (const Ref<FadeGroup> group = object.Get<FadeGroup>())
        list.look.opacity *= Clamp01(group->alpha);
    if (const Ref<TouchTarget> target = object.Get<TouchTarget>(); target && !target->interactable)
        list.look.grey = true;
    if (const Ref<Button> button = object.Get<Button>(); button && button->DrawnScale() != 1) {
        // Zooming the view leaves the object's own scale to its tweens.
        const Vec2 centre = object.Position();
        const Rect view = list.View();
        const float zoom = button->DrawnScale();
        list.LookAt({centre + (view.min - centre) / zoom, centre + (view.max - centre) / zoom});
    }
}

void DrawTree(const SceneObject& object, DrawList& list, Objects& later)
{
    const DrawList::Look look = list.look;
    const Rect view = list.View();
    ApplyLook(object, list);
    if (list.look.opacity > 0) {
        const Ref<UiRect> clip = ClipOf(object);
        if (clip)
            list.PushClip(clip->WorldArea());
        for (int i = 0; i < object.ComponentCount(); ++i) {
            auto* drawable = dynamic_cast<Drawable*>(&object.ComponentAt(i));
            if (drawable && drawable->Live() && !dynamic_cast<Canvas*>(drawable))
                drawable->Draw(list);
        }
        ForEachShownChild(object, later, [&](const SceneObject& child) { DrawTree(child, list, later); });
        if (clip)
            list.PopClip();
    }
    list.look = look;
    list.LookAt(view);
}

void FindTopmost(const SceneObject& object, Vec2 point, bool clippedAway, Ref<Graphic>& found, Objects& later)
{
    if (const Ref<FadeGroup> group = object.Get<FadeGroup>(); group && (!group->blocksTouch || group->alpha <= 0))
        return;
    if (const Ref<UiRect> clip = ClipOf(object))
        clippedAway |= !Covers(object, clip->Area(), point);
    const Ref<Graphic> graphic = object.Get<Graphic>();
    if (!clippedAway && graphic && graphic->Live() && graphic->blocksTouch && Covers(object, graphic->Area(), point))
        found = graphic;
    ForEachShownChild(object, later,
                      [&](const SceneObject& child) { FindTopmost(child, point, clippedAway, found, later); });
}

} // namespace

void Canvas::Describe(Schema<Canvas>& schema)
{
    schema.Base<Drawable>();
    schema.Field("mode", &Canvas::m_mode);
    schema.Field("camera", &Canvas::m_camera);
    schema.Check([](Canvas& canvas) {
        const bool chasesItself = canvas.m_mode == CanvasMode::Screen && canvas.Object().GetInChildren<Camera>(true);
        return chasesItself ? "a screen canvas follows its camera, so no camera may be below it" : "";
    });
}

Camera* Canvas::Viewer() const
{
    if (m_mode == CanvasMode::Nested && Parent()) {
        if (const Ref<Canvas> outer = Parent()->GetInParents<Canvas>())
            return outer->Viewer();
    }
    return m_camera ? m_camera.Get() : Camera::Current();
}

void Canvas::SetCamera(Ref<Camera> camera)
{
    m_camera = camera;
    CoverView();
}

Rect Canvas::Bounds() const
{
    return ViewOf(Viewer());
}

void Canvas::Draw(DrawList& list)
{
    if (m_mode == CanvasMode::Nested)
        return;
    CoverView();
    if (m_mode == CanvasMode::Screen)
        list.LookAt(Bounds());
    Objects later;
    DrawTree(Object(), list, later);
    for (size_t i = 0; i < later.size(); ++i)
        DrawTree(*later[i], list, later);
}

void Canvas::UpdateLayout()
{
    CoverView();
    Layout::Rebuild(Object());
}

Ref<Graphic> Canvas::GraphicAt(Vec2 screenPoint) const
{
    const Rect view = Bounds();
    const Vec2 point = view.min + screenPoint * (view.Height() / Screen::Height());
    Ref<Graphic> found;
    Objects later;
    FindTopmost(Object(), point, false, found, later);
    for (size_t i = 0; i < later.size(); ++i)
        FindTopmost(*later[i], point, false, found, later);
    return found;
}

Vec2 Canvas::ScreenPoint(const SceneObject& object)
{
    const Ref<Canvas> canvas = object.GetInParents<Canvas>();
    const Rect view = ViewOf(canvas ? canvas->Viewer() : Camera::Current());
    const Ref<UiRect> rect = object.Get<UiRect>();
    const Vec2 centre = rect ? rect->WorldArea().Center() : object.Position().XY();
    return (centre - view.min) * (Screen::Height() / view.Height());
}

void Canvas::OnCreate()
{
    CoverView();
}

void Canvas::OnEnable()
{
    Drawable::OnEnable();
    if (m_mode != CanvasMode::Nested)
        World::Use<Touches>().m_canvases.push_back(this);
    CoverView();
}

void Canvas::OnDisable()
{
    std::erase(World::Use<Touches>().m_canvases, Ref(this));
    Drawable::OnDisable();
}

void Canvas::CoverView()
{
    if (m_mode != CanvasMode::Screen)
        return;
    const float aspect = Screen::Aspect();
    const float height = std::max(kReferenceSize.y, kReferenceSize.x / aspect);
    Object().GetOrAdd<UiRect>()->SetSize({height * aspect, height});

    const Rect view = Bounds();
    const float outerScale = Parent() ? Parent()->WorldScale().y : 1;
    const float scale = outerScale == 0 ? 0 : view.Height() / height / outerScale;
    if (Object().LocalScale().y != scale)
        Object().SetLocalScale(scale);
    if (Position().XY() != view.Center())
        Object().SetPosition(view.Center());
}

void FadeGroup::Describe(Schema<FadeGroup>& schema)
{
    FIELD(alpha);
    FIELD(blocksTouch);
}

} // namespace kivra
