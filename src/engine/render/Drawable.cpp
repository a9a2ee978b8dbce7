/*
 * Keeps drawables in their world's renderer from OnEnable until OnDisable, and judges visibility
 * against the camera that Viewer names. The sorting and mask fields are plain data here, handed to
 * the schema by Describe.
 */
#include "engine/render/Drawable.h"

#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"

namespace kivra {

REGISTER_COMPONENT(SortingGroup);
REGISTER_COMPONENT(SpriteMask);

void Drawable::Describe(Schema<Drawable>& schema)
{
    schema.Base<Component>();
    FIELD(sortingLayer);
    FIELD(sortingOrder);
    FIELD(maskMode);
}

Camera* Drawable::Viewer() const
{
    return Camera::Current();
}

bool Drawable::IsVisible() const
{
    // Without a camera nothing counts as visible, and that test has to come before its view is
    // read.
    const Camera* viewer = Viewer();
    return Live() && viewer && Bounds().Overlaps(viewer->View());
}

void Drawable::OnEnable()
{
    World::Use<Renderer>().Add(*this);
}

void Drawable::OnDisable()
{
    World::Use<Renderer>().Remove(*this);
}

void SortingGroup::Describe(Schema<SortingGroup>& schema)
{
    FIELD(sortingLayer);
    FIELD(sortingOrder);
}

void SpriteMask::Describe(Schema<SpriteMask>& schema)
{
    schema.Base<Drawable>();
    FIELD(size);
    FIELD(offset);
}

Rect SpriteMask::Bounds() const
{
    return Object().Pose().Bounds(Rect::Around(offset, size));
}

} // namespace kivra
