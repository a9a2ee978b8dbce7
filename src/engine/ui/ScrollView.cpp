/*
 * Scrolls a content rectangle inside a window, and shows long lists with a few reused objects.
 * Drags move the content at once and feed a velocity, the wheel adds to that velocity, and
 * OnLateFrame plays it out with friction. KeepInside follows each move and each layout.
 * RecyclingList reads where the content ended up and gives the rows in sight to pooled items.
 */
#include "engine/ui/ScrollView.h"

namespace kivra {

REGISTER_COMPONENT(ScrollView);
REGISTER_COMPONENT(RecyclingItem);
REGISTER_COMPONENT(RecyclingList);

namespace {

/// A fling slows by this factor of e per second.
constexpr float kFriction = 6;
// In units per second; a slower fling no longer moves the content.
constexpr float kRestSpeed = 5;
constexpr float kWheelNotchDistance = 140;

} // namespace

void ScrollView::Describe(Schema<ScrollView>& schema)
{
    schema.Base<TouchTarget>();
    schema.Required("content", &ScrollView::m_content);
    FIELD(horizontal);
    FIELD(vertical);
    schema.Check([](ScrollView& view) {
        const bool holds = view.Get<UiRect>() && (!view.m_content || view.m_content->Parent().Get() == &view.Object());
        return holds ? "" : "a ScrollView needs a UiRect, and its content must be its child";
    });
}

void ScrollView::OnDrag(Vec2 from, Vec2 to)
{
    const Vec2 offset = ToLocal(to) - ToLocal(from);
    Move(offset);
    // Averaging with the previous velocity evens out jumpy input: a steady 600 units per second
    // reads as 300, 450, then 525. A finger held still halves it with each call, so lifting it
    // then causes no fling.
    m_velocity = Lerp(m_velocity, offset / Clock::RealDelta(), 0.5f);
    m_dragged = true;
}

void ScrollView::OnWheel(Vec2 notches)
{
    // An ordinary wheel also scrolls a row.
    const Vec2 way = vertical ? -notches : Vec2(notches.y - notches.x, 0);
    // A speed v under friction k travels v / k in all, so multiplying by the friction makes one
    // notch move the content about 140 units.
    m_velocity += way * (kWheelNotchDistance * kFriction);
}

void ScrollView::OnLateFrame()
{
    // The flag is tested first so that it is cleared every frame. A dragged frame has already
    // moved the content.
    if (!std::exchange(m_dragged, false) && m_velocity.Length() > kRestSpeed) {
        Move(m_velocity * Clock::RealDelta());
        m_velocity *= std::exp(-kFriction * Clock::RealDelta());
    }
    // The content may grow or shrink here, so its edges are checked afterwards.
    Layout::Rebuild(m_content->Object());
    KeepInside();
}

void ScrollView::Move(Vec2 offset)
{
    m_content->SetAnchoredPosition(m_content->AnchoredPosition() + offset * Vec2(horizontal, vertical));
    KeepInside();
}

// Closes a gap at the far edge, but never by opening one at the near edge. With a window of 0 to
// 100, content at -250 to 50 shifts by 50, and small content at 20 to 80 shifts by -20 to rest at
// the left.
void ScrollView::KeepInside()
{
    const Rect window = Get<UiRect>()->Area();
    const Rect content = m_content->AreaInParent();
    // Content smaller than the window rests at its left and top.
    const Vec2 shift{std::min(std::max(0.0f, window.max.x - content.max.x), window.min.x - content.min.x),
                     std::max(std::min(0.0f, window.min.y - content.min.y), window.max.y - content.max.y)};
    const Vec2 allowed = shift * Vec2(horizontal, vertical);
    if (allowed == Vec2())
        return;
    m_content->SetAnchoredPosition(m_content->AnchoredPosition() + allowed);
    // Hitting an edge stops the movement that way and leaves the other way alone.
    m_velocity = m_velocity * Vec2(allowed.x == 0, allowed.y == 0);
}

void RecyclingItem::Describe(Schema<RecyclingItem>& schema)
{
    schema.Base<Component>();
    schema.Shown("index", &RecyclingItem::m_index);
}

void RecyclingList::Describe(Schema<RecyclingList>& schema)
{
    schema.Base<Component>();
    schema.Required("item", &RecyclingList::m_item);
    schema.Field("count", &RecyclingList::m_count);
    schema.Field("stride", &RecyclingList::m_stride);
    schema.Field("direction", &RecyclingList::m_direction);
    schema.Check([](RecyclingList& list) {
        return list.Get<ScrollView>() && list.m_stride > 0 ? ""
                                                           : "a RecyclingList needs a ScrollView and a stride above 0";
    });
}

void RecyclingList::OnStart()
{
    // The content gets the full length of all rows, so the view scrolls as if they all existed.
    const Vec2 window = Get<UiRect>()->Size();
    const float length = m_count * m_stride;
    Get<ScrollView>()->Content()->SetSize(m_direction == LayoutDirection::Row ? Vec2(length, window.y)
                                                                              : Vec2(window.x, length));
}

void RecyclingList::OnLateFrame()
{
    const UiRect& content = *Get<ScrollView>()->Content();
    const Rect window = Get<UiRect>()->Area();
    const bool across = m_direction == LayoutDirection::Row;
    const float passed =
        across ? window.min.x - content.AreaInParent().min.x : content.AreaInParent().max.y - window.max.y;
    // With a stride of 100, 250 units passed and a window of 400, first is 2 and end is 7, so rows
    // 2 to 6 are shown.
    const int first = std::max(FloorToInt(passed / m_stride), 0);
    const int end = std::min(CeilToInt((passed + (across ? window.Width() : window.Height())) / m_stride), m_count);

    // Rows out of sight are released first, so that Show can reuse their items in the same frame.
    for (Slot& slot : m_slots) {
        if (slot.row && (*slot.row < first || *slot.row >= end)) {
            slot.row.reset();
            slot.item->Object().SetActive(false);
        }
    }
    const Rect area = content.Area();
    for (int row = first; row < end; ++row) {
        const float along = (row + 0.5f) * m_stride;
        if (std::ranges::find(m_slots, std::optional(row), &Slot::row) == m_slots.end())
            Show(row, across ? Vec2(area.min.x + along, area.Center().y) : Vec2(area.Center().x, area.max.y - along));
    }
}

void RecyclingList::Show(int row, Vec2 position)
{
    // An empty row marks a free slot. A new item is made when there is none, so the pool grows to
    // the most rows ever shown at once.
    auto slot = std::ranges::find(m_slots, std::optional<int>(), &Slot::row);
    if (slot == m_slots.end())
        slot = m_slots.insert(slot, {Instantiate(m_item, Get<ScrollView>()->Content()->Object())});
    slot->row = row;
    slot->item->Object().SetActive(true);
    slot->item->Object().SetLocalPosition(position);
    slot->item->InitItemData(row);
}

} // namespace kivra
