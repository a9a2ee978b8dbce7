/*
 * Takes a card from sliding in to being picked or hidden, and passes a pick on to BuffManager. It
 * starts transparent and takes clicks once its slide has ended; a click uses up canClick, so a
 * double click counts once. The click either opens the popup that sells a slot or adds the card,
 * closes the deal and announces the choice. canClick can be given back from outside, while
 * m_dealOver is not cleared by anything here.
 */
#include "game/hero/boosts/ShopItem.h"

#include "engine/audio/SoundClip.h"
#include "engine/render/Picture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {
namespace {

constexpr float kOffScreenY = -1300;
constexpr float kSlideTime = 0.2f;
constexpr float kSelectFadeTime = 0.5f;

// Cards are dealt in popups, which go on over a paused game.
Tween Slide(Ref<UiRect> rect, Vec2 to)
{
    return Tween::To(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, kSlideTime).Unscaled();
}

void Fade(Ref<FadeGroup> group, float alpha, float time)
{
    Tween::Fade(std::move(group), alpha, time).Unscaled();
}

} // namespace

void ShopItem::Describe(Schema<ShopItem>& schema)
{
    FIELD(type);
    FIELD(adsIcon);
    FIELD(watchAds);
    FIELD(appearEffect);
    FIELD(selectEffect);
    FIELD(selectSound);
    FIELD(icon);
    FIELD(isSpecial);
    FIELD(iconWithoutFrame);
    FIELD(infoText);
    MESSAGE(OnClick);
}

std::shared_ptr<ShopItem> ShopItem::GetClone() const
{
    // Cloning by the card's own class keeps a subclass what it is. The class is noted in the copy,
    // so that a clone can be cloned in turn.
    const ComponentType& cardClass = m_detachedType ? *m_detachedType : Type();
    const auto copy = std::static_pointer_cast<ShopItem>(std::shared_ptr<Component>(cardClass.create()));
    cardClass.describe().Copy(static_cast<const Component*>(this), static_cast<Component*>(copy.get()));
    copy->m_detachedType = &cardClass;
    return copy;
}

void ShopItem::GetItem()
{
    BuffManager::AddBuff(*this);
}

bool ShopItem::HasFreeSlot()
{
    return std::ssize(BuffManager::currentBuff) < kFreeSlots;
}

void ShopItem::OnCreate()
{
    rectTransform = Get<UiRect>();
    canvasGroup = Get<FadeGroup>();
    if (watchAds)
        DisPlayAdsIcon(true);
    // A card is locked when the free slots are full, unless a re-roll is on or a bought slot is
    // waiting. This is settled at creation, so a later purchase has to change it from outside, as
    // PopupShopIngame::Reopen does.
    buyToUnlock = !HasFreeSlot() && !BuffManager::isResetting && !BuffManager::justWatchAds;
    Listen(GameController::setItemCantClickEvent, &ShopItem::OnCantClick);
    if (canvasGroup)
        canvasGroup->alpha = 0; // it may be drawn once before it starts
}

void ShopItem::OnStart()
{
    Run(INewAppearEffect());
}

Routine ShopItem::INewAppearEffect()
{
    // CardDealer sets the position after Instantiate, so the resting place is read when the card
    // starts and before it is moved off screen.
    const Vec2 place = rectTransform->AnchoredPosition();
    rectTransform->SetAnchoredPosition({place.x, kOffScreenY});
    co_await NextFrame();
    Fade(canvasGroup, 1, kSlideTime);
    Slide(rectTransform, place).OnComplete([this] { canClick = true; });
}

void ShopItem::OnClick()
{
    // A card whose deal is over returns before canClick is touched.
    if (m_dealOver || !std::exchange(canClick, false))
        return;
    // Nothing is added here, and the card stays unclickable until canClick is given back.
    if (buyToUnlock)
        return MainController::OpenPopup(PopupType::GetMoreItem, true);

    BuffManager::currentLevel = ConfigLoader::GetCurrentTotalLevel();
    // Comes before the select event, because PopupResetItem counts the held cards when it hears of
    // the pick.
    GetItem();
    GameController::DisplayIconInGameScene(type, icon->Position(), false, iconAnimation);
    GameController::SetItemCantClick();
    PlaySelectEffect();
    Tracking();
}

void ShopItem::OnCantClick()
{
    canClick = false;
    // A second flag is needed because a slide still running sets canClick when it ends, which
    // would reopen a card of a finished deal.
    m_dealOver = true;
}

void ShopItem::PlaySelectEffect()
{
    // Without showEffect the select event is skipped too, along with the sound and the fade.
    if (showEffect)
        ISelectEffect();
}

void ShopItem::ISelectEffect()
{
    SoundManager::PlaySound(selectSound);
    Fade(canvasGroup, 0, kSelectFadeTime);
    GameController::SelectCard(type);
    // The pick has filled a bought slot, if there was one, so another can be sold.
    BuffManager::justWatchAds = false;
}

void ShopItem::Tracking() const
{
    if (isSpecial)
        TrackingManager::ImpressionCardPurple();
    else
        TrackingManager::ImpressionCardYellow();
    // Comes on top of the colour, so a skill card is reported twice.
    if (IsSkill())
        TrackingManager::ImpressionCardSkill();
}

void ShopItem::PlayAnimationHide()
{
    // Closed first, so that a card on its way out can't be picked; it is destroyed only when the
    // slide has ended.
    OnCantClick();
    Fade(canvasGroup, 0, kSlideTime);
    Slide(rectTransform, {rectTransform->AnchoredPosition().x, kOffScreenY}).OnComplete([this] { Object().Destroy(); });
}

void ShopItem::DisPlayAdsIcon(bool value)
{
    adsIcon->SetEnabled(value);
}

std::shared_ptr<Picture> ShopItem::GetIcon() const
{
    return icon->picture;
}

std::string ShopItem::GetInfoString() const
{
    return infoText ? infoText->Text() : "";
}

} // namespace kivra
