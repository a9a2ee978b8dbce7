/*
 * Drives one card icon and the bubble that explains it. A click hands the icon's type and position
 * to the frame, which shows itself there. Cooldown and delete events carry a type, which an icon
 * compares with its own before it acts.
 */
#include "game/level/boosts/BuffIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/window/Input.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/config/ItemConfigs.h"
#include "game/core/hubs/GameController.h"

namespace kivra {

REGISTER_COMPONENT(ItemInfoFrame);
REGISTER_COMPONENT(singleBuffIcoin);

void ItemInfoFrame::Describe(Schema<ItemInfoFrame>& schema)
{
    REQUIRED(infoText);
    REQUIRED(content);
    FIELD(inPopup);
}

void ItemInfoFrame::SetInfo(ItemType type, Vec3 pos)
{
    // Lets OnFrame pass over the touch that opened the bubble; without it, that touch could close
    // the bubble in the same frame.
    m_openedFrame = Clock::Frame();
    Object().SetActive(true);
    infoText->SetText(ConfigLoader::shopItemConfig->GetStringInfo(type));
    Object().SetLocalScale(inPopup ? Vec3::All(1) : Vec3(1.5f, -1.5f, 1.5f));
    // With the content under the bubble, the scales multiply to -1.5 on both axes: a half turn,
    // not a mirror image.
    content->SetLocalScale(inPopup ? Vec3::All(1) : Vec3(-1, 1, 1));
    Object().SetPosition(pos);
}

void ItemInfoFrame::OnFrame()
{
    if (!Input::Fingers().empty() && Clock::Frame() != m_openedFrame)
        Object().SetActive(false);
}

void singleBuffIcoin::Describe(Schema<singleBuffIcoin>& schema)
{
    REQUIRED(mask);
    REQUIRED(icon);
    REQUIRED(effect);
    REQUIRED(frame);
    FIELD(type);
    MESSAGE(OnClick);
}

void singleBuffIcoin::OnCreate()
{
    Listen(GameController::deleteIconInGameSceneEvent, &singleBuffIcoin::OnDelete);
    Listen(GameController::displayCooldownEvent, &singleBuffIcoin::ICooldown);
}

void singleBuffIcoin::OnDisable()
{
    // Clears what is left of a cooldown cut short when the icon is switched off.
    mask->fillAmount = 0;
}

void singleBuffIcoin::HideImage()
{
    icon->SetEnabled(false);
}

void singleBuffIcoin::DisplayImage()
{
    icon->SetEnabled(true);
}

void singleBuffIcoin::SetSprite(PictureRef image)
{
    icon->picture = std::move(image);
}

void singleBuffIcoin::PlayEffect()
{
    effect->SetActive(true);
}

void singleBuffIcoin::OnClick()
{
    frame->SetInfo(type, Position());
}

void singleBuffIcoin::OnDelete(ItemType itemType)
{
    if (itemType == type)
        Object().Destroy();
}

Routine singleBuffIcoin::ICooldown(ItemType itemType, float time)
{
    if (itemType != type)
        co_return;
    // With 4 seconds in all and 1 left, the mask is filled to 0.25. A time of zero skips the loop,
    // so it is not divided by.
    for (float left = time; left > 0; left -= Clock::Delta()) {
        mask->fillAmount = left / time;
        co_await NextFrame();
    }
    mask->fillAmount = 0;
}

} // namespace kivra
