/*
 * Turns the enabled drawables into one ordered draw list and tells objects when they come into or
 * go out of sight. Compose gathers the drawables that overlap their camera's view into m_items,
 * with their sorting ranks in m_ranks, sorts the items and draws them in that order, through clips
 * where a mask applies. DrawMasked searches the m_items of the same Compose, so collecting must be
 * finished before the first draw. Visibility is reported separately, in the Draw stage just before
 * onDraw.
 */
#include "engine/render/Renderer.h"

#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"

namespace kivra {
namespace {

bool WantsVisibility(const SceneObject& object)
{
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (object.ComponentAt(i).Has(Hook::Visibility))
            return true;
    }
    return false;
}

// True when another drawable, on the same object or on an ancestor, draws its descendants itself;
// collecting this one as well would paint it twice. A drawable that draws descendants is exempt,
// even below another of its kind.
bool IsLeftToCanvas(const Drawable& drawable)
{
    if (drawable.DrawsDescendants())
        return false;
    for (Ref<SceneObject> object = drawable.Object(); object; object = object->Parent()) {
        for (int i = 0; i < object->ComponentCount(); ++i) {
            const auto* other = dynamic_cast<const Drawable*>(&object->ComponentAt(i));
            if (other && other->DrawsDescendants())
                return true;
        }
    }
    return false;
}

/// The four parts of `whole` that lie around `hole`.
std::array<Rect, 4> Surround(const Rect& hole, const Rect& whole)
{
    // The union keeps the hole within the whole, so no part gets a negative extent. For a whole of
    // (0,0)-(10,10) and a hole of (2,3)-(5,6) the parts are (0,0)-(10,3), (0,6)-(10,10),
    // (0,3)-(2,6) and (5,3)-(10,6). They don't overlap, so nothing translucent is blended twice.
    const Rect all = whole.Union(hole);
    return {Rect{all.min, {all.max.x, hole.min.y}}, Rect{{all.min.x, hole.max.y}, all.max},
            Rect{{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
            Rect{{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}};
}

void DrawClipped(Drawable& drawable, DrawList& list, const Rect& clip)
{
    list.PushClip(clip);
    Contained(&drawable, [&] { drawable.Draw(list); });
    list.PopClip();
}

} // namespace

void Renderer::Add(Drawable& drawable)
{
    drawable.m_slot = m_drawables.size();
    m_drawables.push_back(&drawable);
    // Remove leaves the watch in place, so a drawable that is added again may still have one; a
    // second would notify its object twice.
    if (WantsVisibility(drawable.Object()) &&
        std::ranges::find(m_watches, Ref<Drawable>(drawable), &Watch::drawable) == m_watches.end())
        m_watches.push_back({drawable});
}

void Renderer::Remove(Drawable& drawable)
{
    if (drawable.m_slot >= m_drawables.size() || m_drawables[drawable.m_slot] != &drawable)
        return;
    // The last entry fills the gap and takes over its slot, which saves a search but shuffles
    // m_drawables. The drawing order must therefore come from the ranks alone.
    m_drawables[drawable.m_slot] = m_drawables.back();
    m_drawables.back()->m_slot = drawable.m_slot;
    m_drawables.pop_back();
}

void Renderer::Run(Stage stage)
{
    if (stage != Stage::Draw)
        return;
    ReportVisibility();
    if (onDraw)
        onDraw();
}

void Renderer::ReportVisibility()
{
    std::erase_if(m_watches, [](const Watch& watch) { return !watch.drawable; });
    // Handlers may add or destroy drawables, so the loop goes by index and looks up each reference
    // afresh. The new state is stored before the notification, as m_watches may have moved
    // afterwards.
    for (size_t i = 0; i < m_watches.size(); ++i) {
        Drawable* drawable = m_watches[i].drawable.Get();
        if (!drawable || drawable->IsVisible() == m_watches[i].visible)
            continue;
        const bool visible = m_watches[i].visible = !m_watches[i].visible;
        drawable->Object().Notify(
            [&](Component& component) { visible ? component.OnBecameVisible() : component.OnBecameInvisible(); });
    }
}

void Renderer::Compose(DrawList& list)
{
    const Camera* current = Camera::Current();
    list.Begin(Screen::Width(), Screen::Height(), current ? current->background : kBlack);
    const Rect usualView =
        current ? current->View() : Rect::Around({}, Vec2{Screen::Aspect(), 1} * Camera::kUsualSize * 2);

    m_items.clear();
    m_ranks.clear();
    for (Drawable* drawable : m_drawables) {
        Contained(drawable, [&] {
            const Camera* viewer = drawable->Viewer();
            Collect(*drawable, viewer && viewer != current ? viewer->View() : usualView);
        });
    }
    // Ranks are compared from the outermost group inwards, so a group's members stay together
    // against everything outside it. Nearness is the negated z: z = 5 gives -5, which sorts before
    // the -1 of z = 1 and is painted beneath it. The id settles ties, the same way each frame.
    std::ranges::sort(m_items, [&](const Item& a, const Item& b) {
        const Rank* ranks = m_ranks.data();
        return std::lexicographical_compare(ranks + a.firstRank, ranks + a.endRank, ranks + b.firstRank,
                                            ranks + b.endRank);
    });

    for (const Item& item : m_items) {
        // Neighbours in the sorted order may belong to different cameras, so the view is set for
        // each item.
        list.LookAt(item.view);
        if (item.drawable->maskMode == MaskMode::None)
            Contained(item.drawable, [&] { item.drawable->Draw(list); });
        else
            DrawMasked(item, list);
    }
}

void Renderer::Collect(Drawable& drawable, const Rect& view)
{
    if (!drawable.Bounds().Overlaps(view) || IsLeftToCanvas(drawable))
        return;
    const size_t first = m_ranks.size();
    m_ranks.push_back({drawable.sortingLayer, drawable.sortingOrder, -drawable.Position().z, drawable.Id()});
    for (Ref<SceneObject> object = drawable.Object(); object; object = object->Parent()) {
        if (const Ref<SortingGroup> group = object->Get<SortingGroup>(); group && group->Enabled())
            m_ranks.push_back({group->sortingLayer, group->sortingOrder, -group->Position().z, group->Id()});
    }
    // The walk goes upwards, so a drawable D in group B within group A is pushed as D, B, A;
    // reversed, it reads A, B, D. Items hold indices because m_ranks may reallocate while it
    // grows.
    std::reverse(m_ranks.begin() + static_cast<ptrdiff_t>(first), m_ranks.end());
    m_items.push_back({&drawable, view, first, m_ranks.size()});
}

uint64_t Renderer::GroupOf(const Item& item) const
{
    // The last rank is the drawable's own, so the one before it is its innermost group; 0 stands
    // for no group.
    return item.endRank - item.firstRank > 1 ? m_ranks[item.endRank - 2].id : 0;
}

void Renderer::DrawMasked(const Item& item, DrawList& list) const
{
    Drawable& drawable = *item.drawable;
    const Rect bounds = drawable.Bounds();
    // The first mask in drawing order that shares the innermost group and overlaps the drawable
    // decides, and it cuts by its bounding rectangle. Without one, a drawable visible inside masks
    // isn't drawn at all, and one visible outside them is drawn whole.
    const auto mask = std::ranges::find_if(m_items, [&](const Item& other) {
        return dynamic_cast<SpriteMask*>(other.drawable) && GroupOf(other) == GroupOf(item) &&
               other.drawable->Bounds().Overlaps(bounds);
    });
    const bool inside = drawable.maskMode == MaskMode::VisibleInside;
    if (mask == m_items.end()) {
        if (!inside)
            DrawClipped(drawable, list, item.view);
    } else if (inside) {
        DrawClipped(drawable, list, mask->drawable->Bounds());
    } else {
        for (const Rect& part : Surround(mask->drawable->Bounds(), item.view))
            DrawClipped(drawable, list, part);
    }
}

} // namespace kivra
