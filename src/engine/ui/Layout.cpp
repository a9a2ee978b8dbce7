/*
 * Arranges child rectangles in rows and columns, treating a row or a column as a grid of one row
 * or one column. Rebuild walks the tree and calls Arrange where the Fingerprint of the sizes
 * differs from the one stored last time, so an unchanged layout costs no more than a hash.
 */
#include "engine/ui/Layout.h"

namespace kivra {

REGISTER_COMPONENT(Layout);

void Layout::Describe(Schema<Layout>& schema)
{
    schema.Base<Component>();
    schema.Field("direction", &Layout::m_direction);
    schema.Field("columns", &Layout::m_columns);
    schema.Field("spacing", &Layout::m_spacing);
    schema.Field("padding", &Layout::m_padding);
    schema.Field("align", &Layout::m_align);
    schema.Field("fitContent", &Layout::m_fitContent);
    schema.Check([](Layout& layout) { return layout.Get<UiRect>() ? "" : "a Layout needs a UiRect"; });
    schema.Check([](Layout& layout) { return layout.m_columns > 0 ? "" : "a grid needs at least one column"; });
}

template <class Visit>
void Layout::ForEachItem(Visit visit) const
{
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        if (const Ref<UiRect> rect = child.Get<UiRect>(); rect && child.ActiveSelf() && !rect->ignoreLayout)
            visit(*rect);
    }
}

void Layout::Rebuild(SceneObject& object)
{
    // Children go first, because a nested layout that fits its content may change the size its
    // parent has to arrange.
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).ActiveSelf())
            Rebuild(object.Child(i));
    }
    const Ref<Layout> layout = object.Get<Layout>();
    if (layout && layout->Enabled() && layout->Fingerprint() != layout->m_arranged) {
        layout->Arrange();
        // Taken again after arranging, since fitting the content may have changed the layout's own
        // size, which is part of the hash.
        layout->m_arranged = layout->Fingerprint();
    }
}

size_t Layout::Fingerprint() const
{
    // The hash depends on order, and the ids make a swap of two equally large items count.
    // Positions are left out, so moving an item does not trigger a new arrangement.
    size_t hash = 0;
    const auto add = [&](const UiRect& rect) {
        constexpr size_t kPrime = 1000003;
        const Vec2 size = rect.Size();
        for (const size_t part : {size_t(rect.Id()), std::hash<float>()(size.x), std::hash<float>()(size.y)})
            hash = hash * kPrime + part;
    };
    add(*Get<UiRect>());
    ForEachItem(add);
    return hash;
}

void Layout::Arrange()
{
    std::vector<UiRect*> items;
    ForEachItem([&](UiRect& item) { items.push_back(&item); });
    size_t columns = m_columns;
    if (m_direction != LayoutDirection::Grid)
        columns = m_direction == LayoutDirection::Row ? items.size() : 1;
    // At least one column, even without items, because the code below divides by it.
    columns = std::max<size_t>(std::min(columns, items.size()), 1);

    // Each column is as wide as its widest item, each row as high as its highest.
    std::vector<float> widths(columns);
    std::vector<float> heights((items.size() + columns - 1) / columns);
    for (size_t i = 0; i < items.size(); ++i) {
        widths[i % columns] = std::max(widths[i % columns], items[i]->Size().x);
        heights[i / columns] = std::max(heights[i / columns], items[i]->Size().y);
    }
    // Returns one entry more than there are sizes, and the last includes a trailing gap: sizes 100
    // and 50 with gap 10 give 0, 110 and 170. Subtracting the spacing below leaves the true total,
    // 160.
    const auto starts = [](const std::vector<float>& sizes, float gap) {
        std::vector<float> result{0};
        for (const float size : sizes)
            result.push_back(result.back() + size + gap);
        return result;
    };
    const std::vector<float> lefts = starts(widths, m_spacing.x);
    const std::vector<float> tops = starts(heights, m_spacing.y);
    const Vec2 total = items.empty() ? Vec2() : Vec2(lefts.back(), tops.back()) - m_spacing;

    UiRect& own = *Get<UiRect>();
    // This must come before the block is aligned, which reads the new area.
    if (m_fitContent)
        own.SetSize(total + m_padding * 2);
    const Rect block = AlignIn({own.Area().min + m_padding, own.Area().max - m_padding}, total, m_align);
    for (size_t i = 0; i < items.size(); ++i) {
        const Vec2 cellSize{widths[i % columns], heights[i / columns]};
        // Y points up, so rows are measured down from the top of the block, and a cell's lower
        // corner lies its own height further down.
        const Vec2 corner{block.min.x + lefts[i % columns], block.max.y - tops[i / columns] - cellSize.y};
        const Rect place = AlignIn({corner, corner + cellSize}, items[i]->Size(), m_align);
        // An object's position is where its pivot lies, not its corner.
        items[i]->Object().SetLocalPosition(place.min + place.Size() * items[i]->Pivot());
    }
}

} // namespace kivra
