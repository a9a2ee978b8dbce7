#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace kivra {

/// The coarse drawing order, back to front.
enum class SortingLayer { Background, Scenery, Ground, Objects, Monsters, Hero, Effects, Foreground, Interface };

/// How sprite masks clip a drawable.
enum class MaskMode { None, VisibleInside, VisibleOutside };

class Camera;

/// Anything that is drawn. The order is by layer, then `sortingOrder`, then far z first, then age.
/// A derived class that overrides OnEnable or OnDisable calls the one here.
class Drawable : public Component {
public:
    static void Describe(Schema<Drawable>& schema);

    /// The world rectangle it covers, for culling and visibility.
    virtual Rect Bounds() const = 0;
    virtual void Draw(DrawList& list) = 0;
    /// The camera it is seen through: the main one, unless it is a canvas that has its own.
    virtual Camera* Viewer() const;
    /// True for a canvas: the drawables below it are left to it.
    virtual bool DrawsDescendants() const { return false; }

    /// Whether its bounds meet the main camera's view, drawn or not. The other components of its object hear of
    /// changes through OnBecameVisible and OnBecameInvisible.
    bool IsVisible() const;

    SortingLayer sortingLayer = SortingLayer::Objects;
    int sortingOrder = 0;
    MaskMode maskMode = MaskMode::None;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;

    size_t m_slot = 0;
};

/// Makes everything drawn at and below its object sort as one, at this layer and order.
class SortingGroup final : public Component {
public:
    static void Describe(Schema<SortingGroup>& schema);

    SortingLayer sortingLayer = SortingLayer::Objects;
    int sortingOrder = 0;
};

/// An unseen rectangle that clips the drawables of its sorting group that have a mask mode.
class SpriteMask final : public Drawable {
public:
    static void Describe(Schema<SpriteMask>& schema);

    Rect Bounds() const override;
    void Draw(DrawList&) override {}

    Vec2 size{1, 1};
    Vec2 offset;
};

} // namespace kivra
