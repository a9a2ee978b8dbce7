#pragma once

#include "engine/render/Drawable.h"

namespace kivra {

/// Knows the enabled drawables: reports their visibility each frame and, on request, puts them in a draw list.
class Renderer final : public System {
public:
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    /// Fills the list with the frame as it stands, at the screen's size.
    void Compose(DrawList& list);
    void Run(Stage stage) override;

    /// Called at the point of each frame where it is to be shown.
    Callback onDraw;

private:
    /// A place in the drawing order: of a drawable, or of a group around it.
    struct Rank {
        SortingLayer layer;
        int order;
        float nearness;
        uint64_t id;

        auto operator<=>(const Rank&) const = default;
    };
    /// A drawable in view. Its ranks, outermost group first, are a stretch of m_ranks.
    struct Item {
        Drawable* drawable;
        Rect view;
        size_t firstRank;
        size_t endRank;
    };
    /// A drawable whose object wants to know when it is seen.
    struct Watch {
        Ref<Drawable> drawable;
        bool visible = false;
    };

    void ReportVisibility();
    void Collect(Drawable& drawable, const Rect& view);
    uint64_t GroupOf(const Item& item) const;
    void DrawMasked(const Item& item, DrawList& list) const;

    std::vector<Drawable*> m_drawables;
    std::vector<Watch> m_watches;
    std::vector<Item> m_items;
    std::vector<Rank> m_ranks;
};

} // namespace kivra
