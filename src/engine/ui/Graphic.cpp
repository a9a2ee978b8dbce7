#include "engine/ui/Graphic.h"

namespace kivra {

void Graphic::Describe(Schema<Graphic>& schema)
{
    schema.Base<Drawable>();
    FIELD(color);
    FIELD(blocksTouch);
}

Rect Graphic::Area() const
{
    const Ref<UiRect> rect = Get<UiRect>();
    return rect ? rect->Area() : LooseArea();
}

void Graphic::SetNativeSize()
{
    if (const Ref<UiRect> rect = Get<UiRect>())
        rect->SetSize(PreferredSize());
}

} // namespace kivra
