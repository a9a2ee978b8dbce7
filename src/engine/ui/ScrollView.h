#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/Touches.h"

namespace kivra {

/// A window onto its larger child, which is dragged, flung or moved by the wheel, and never leaves a gap.
class ScrollView final : public TouchTarget {
public:
    static void Describe(Schema<ScrollView>& schema);

    Ref<UiRect> Content() const { return m_content; }
    void StopMovement() { m_velocity = {}; }

    /// The ways the player may scroll.
    bool horizontal = false;
    bool vertical = false;

private:
    bool TakesDrags() const override { return true; }
    void OnDrag(Vec2 from, Vec2 to) override;
    void OnWheel(Vec2 notches) override;
    void OnLateFrame() override;
    void Move(Vec2 offset);
    void KeepInside();

    Ref<UiRect> m_content;
    /// Units per second.
    Vec2 m_velocity;
    bool m_dragged = false;
};

/// An object that a recycling list shows for one row after another.
class RecyclingItem : public Component {
public:
    static void Describe(Schema<RecyclingItem>& schema);

    /// Called just after the object is activated for a row; it was deactivated when it left the last one.
    virtual void InitItemData(int index) { m_index = index; }
    int Index() const { return m_index; }

private:
    int m_index = -1;
};

/// Fills the scroll view on its object with `count` rows, of which only those in sight exist.
class RecyclingList final : public Component {
public:
    static void Describe(Schema<RecyclingList>& schema);

private:
    struct Slot {
        Ref<RecyclingItem> item;
        std::optional<int> row;
    };

    void OnStart() override;
    void OnLateFrame() override;
    void Show(int row, Vec2 position);

    Ref<RecyclingItem> m_item;
    int m_count = 0;
    /// From one row to the next.
    float m_stride = 100;
    LayoutDirection m_direction = LayoutDirection::Column;
    std::vector<Slot> m_slots;
};

} // namespace kivra
