/*
 * Fits interface rectangles to a picture, a text or the screen's safe area; the first two on
 * request, the last once on start.
 */
#include "game/core/components/Sizers.h"

#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameUtils.h"

namespace kivra {

REGISTER_COMPONENT(NativeSizeImage);
REGISTER_COMPONENT(TrimAbleTextUI);
REGISTER_COMPONENT(SafeAreaHelper);

void NativeSizeImage::Describe(Schema<NativeSizeImage>& schema)
{
    FIELD(fixedSize);
}

void NativeSizeImage::SetNativeSizeWithFixedSize()
{
    m_image = Get<Image>();
    if (!m_image || !m_image->picture) {
        Log::Info("{}", GameExtension::ToColor("Image or Sprite is not assigned.", {1, 0, 0, 1}));
        return;
    }
    const Vec2 pixels = m_image->picture->PixelSize();
    // The smaller ratio keeps the picture's shape inside the box: 200 by 100 pixels in a box of
    // 100 by 100 scale by 0.5 to 100 by 50.
    Get<UiRect>()->SetExtraSize(pixels * std::min(fixedSize.x / pixels.x, fixedSize.y / pixels.y));
}

void TrimAbleTextUI::AdjustSizeToText()
{
    const Ref<Label> label = Get<Label>();
    const Ref<UiRect> rect = Get<UiRect>();
    if (label && rect)
        rect->SetExtraSize(label->PreferredSize());
    else
        Log::Error("Text or RectTransform is not assigned.");
}

void SafeAreaHelper::OnStart()
{
    const float inset = Screen::SafeArea().min.x;
    UiRect& rect = *Get<UiRect>();
    // For a full-width panel with a centred pivot, an inset of 60 shifts it by 30 and narrows it
    // by 60, so the right edge stays put.
    rect.SetAnchoredPosition({inset / 2, rect.AnchoredPosition().y});
    rect.SetExtraSize({-inset, rect.ExtraSize().y});
}

} // namespace kivra
