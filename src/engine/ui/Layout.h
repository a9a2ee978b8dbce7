#pragma once

#include "engine/ui/UiRect.h"

namespace kivra {

enum class LayoutDirection { Row, Column, Grid };

/// Places its active children side by side, at their own sizes, whenever they or their sizes change.
class Layout final : public Component {
public:
    static void Describe(Schema<Layout>& schema);

    /// Arranges the layouts at and below the object now, instead of at the end of the frame.
    static void Rebuild(SceneObject& object);

private:
    template <class Visit>
    void ForEachItem(Visit visit) const;
    size_t Fingerprint() const;
    void Arrange();

    LayoutDirection m_direction = LayoutDirection::Row;
    int m_columns = 3;
    Vec2 m_spacing;
    Vec2 m_padding;
    Anchor m_align = Anchor::Center;
    /// Its own rectangle takes the size of what it holds.
    bool m_fitContent = false;
    size_t m_arranged = 0;
};

} // namespace kivra
