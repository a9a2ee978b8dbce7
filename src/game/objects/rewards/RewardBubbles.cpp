/*
 * Gives each reward bubble its icon, amount text, video placement, tracking call and payout; the
 * touch, the video and the single claim are handled in VideoReward. Goods are looked up in one
 * table, OfferOf, and paid by GoodsBubble::Grant, so the plain and the fleeing bubble differ
 * mainly in how they find their goods and how they move. On start a bubble draws its icon first
 * and chooses its free or video form a few frames later. The CollectReward overrides pay first and
 * destroy the object last, since paying uses the bubble's position.
 */
#include "game/objects/rewards/RewardBubbles.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/core/GameConstant.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/hero/boosts/ShopItem.h"
#include "game/objects/pickups/Coins.h"
#include "game/objects/rewards/ItemDropper.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {
namespace {

// Seconds of flight before the camera follows; a shorter flight never shows it.
constexpr float kFlightCameraDelay = 1;
constexpr size_t kMostCardIcons = 6;

/// How one kind of goods is asked for, reported and drawn.
struct Offer {
    const char* placement;
    void (*track)();
    float iconScale;
};

void TrackBigMike()
{
    TrackingManager::WatchAdsGameBigMike(MainModel::gameInfo->level, MainModel::gameInfo->world);
}

// The two legendary kinds, and any value outside the enum, leave the switch and get the weapon
// shard placement and tracker at the end, the same pair as BamBooPiece.
Offer OfferOf(ObjectAdsType goods)
{
    switch (goods) {
    case ObjectAdsType::Heart:
        return {AdsRewardPlacement::INGAME_LIVE, TrackingManager::WatchAdsGameLive, 1.5f};
    case ObjectAdsType::Coin:
        return {AdsRewardPlacement::INGAME_COIN, TrackingManager::WatchAdsGameCoin, 0.7f};
    case ObjectAdsType::Magnet:
        return {AdsRewardPlacement::INGAME_MAGNET, TrackingManager::WatchAdsGameMagnet, 1.5f};
    case ObjectAdsType::BigMike:
        return {AdsRewardPlacement::INGAME_X4_SIZE, TrackBigMike, 1.5f};
    case ObjectAdsType::ScrollZankoPiece:
    case ObjectAdsType::MonkZankoPiece:
        return {AdsRewardPlacement::WATCH_AD_SKIN_SHARD, TrackingManager::WatchAdSkinShard, 0.007f};
    case ObjectAdsType::BamBooPiece:
        return {AdsRewardPlacement::WATCH_AD_WEAPON_SHARD, TrackingManager::WatchAdWeaponShard, 0.007f};
    case ObjectAdsType::LegendaryBamBooPiece:
    case ObjectAdsType::LegendaryMacePiece:
        break;
    }
    return {AdsRewardPlacement::WATCH_AD_WEAPON_SHARD, TrackingManager::WatchAdWeaponShard, 0.7f};
}

// Empty goods mean a teleport, which has no row in OfferOf. That branch leaves the scale at zero,
// so the assignment below must run for it; it also replaces the table's scale, so a heart drops
// from 1.5 to 1.3.
Offer FleeingOfferOf(std::optional<ObjectAdsType> goods)
{
    Offer offer = goods ? OfferOf(*goods)
                        : Offer{AdsRewardPlacement::INGAME_COIN_TELEPORT, TrackingManager::WatchAdsIngameTeleport};
    offer.iconScale = goods == ObjectAdsType::Coin ? 0.7f : 1.3f;
    return offer;
}

} // namespace

REGISTER_COMPONENT(ObjectAds);
REGISTER_COMPONENT(ObjectAdsPath);
REGISTER_COMPONENT(ObjectAdsPathChild);
REGISTER_COMPONENT(ObjectAdsPet);

void RewardBubble::Describe(Schema<RewardBubble>& schema)
{
    schema.Base<RewardObject>();
    REQUIRED(m_sprite);
    FIELD(m_sprites);
    FIELD(m_text);
}

// The base call comes first because it connects the claim animation. UpdateSprite is virtual, so
// each bubble draws its own icon here.
void RewardBubble::OnStart()
{
    RewardObject::OnStart();
    UpdateSprite();
    Run(IUpdateForm());
}

// The index is an enum value, so the pictures must stand in the order of that enum. An index past
// the end keeps the current picture, yet a given scale is still applied.
void RewardBubble::ShowIcon(int index, std::optional<float> scale)
{
    if (index < std::ssize(m_sprites))
        m_sprite->picture = m_sprites[index];
    if (scale)
        m_sprite->Object().SetLocalScale(*scale);
}

void GoodsBubble::Describe(Schema<GoodsBubble>& schema)
{
    schema.Base<RewardBubble>();
    FIELD(m_quantity);
    FIELD(m_textCointEffect);
}

// Coins and hearts show their number from 1 upwards, everything else from 2, as a lone magnet
// needs no "+1". A heart with quantity 1 reads "+1", a shard with 1 shows nothing, a shard with 3
// reads "+3". Empty goods follow the shard rule.
void GoodsBubble::UpdateText(std::optional<ObjectAdsType> goods)
{
    const bool coins = goods == ObjectAdsType::Coin;
    const int leastShown = coins || goods == ObjectAdsType::Heart ? 1 : 2;
    const std::string amount = coins ? CoinText(m_quantity) : fmt::format("+{}", m_quantity);
    if (m_text)
        m_text->SetText(m_quantity < leastShown ? "" : amount);
}

// Must run before the object is destroyed, since it reads the position and the sibling
// ItemDropper. The quantity matters for hearts, coins and shards; a magnet and BigMike ignore it.
// The default branch takes the shard kinds and passes the kind on.
void GoodsBubble::Grant(ObjectAdsType goods)
{
    switch (goods) {
    case ObjectAdsType::Heart:
        return GameController::UpdateHeart(m_quantity, Position());
    case ObjectAdsType::Coin:
        GameController::UpdateCoin(m_quantity);
        ShowCoinEffect();
        return GameController::GetCoinAdsIngame(m_quantity, Position());
    case ObjectAdsType::Magnet:
        return GameController::ActiveMagnet();
    case ObjectAdsType::BigMike:
        return DropItemBigMike();
    default:
        return GameController::UpdatePieceOfItem(m_quantity, Position(), goods);
    }
}

void GoodsBubble::ShowCoinEffect()
{
    if (m_textCointEffect)
        ReleaseCoinText(m_textCointEffect->Get<Label>(), Object(), m_quantity);
}

// Without an ItemDropper on the same object nothing is dropped, and the caller carries on.
void GoodsBubble::DropItemBigMike()
{
    if (const Ref<ItemDropper> dropper = Get<ItemDropper>())
        dropper->Drop(Position());
}

void ObjectAds::Describe(Schema<ObjectAds>& schema)
{
    schema.Base<GoodsBubble>();
    FIELD(m_spriteType);
}

void ObjectAds::UpdateSprite()
{
    ShowIcon(static_cast<int>(m_spriteType), OfferOf(m_spriteType).iconScale);
    UpdateText(m_spriteType);
}

std::string ObjectAds::Placement() const
{
    return OfferOf(m_spriteType).placement;
}

void ObjectAds::OnWatched()
{
    OfferOf(m_spriteType).track();
}

void ObjectAds::CollectReward()
{
    Grant(m_spriteType);
    Object().Destroy();
}

void ObjectAdsPath::Describe(Schema<ObjectAdsPath>& schema)
{
    schema.Base<GoodsBubble>();
    FIELD(m_spriteType);
    FIELD(m_path);
    FIELD(m_destination);
    FIELD(m_virtualCam);
    FIELD(m_moveTime);
}

void ObjectAdsPath::OnStart()
{
    GoodsBubble::OnStart();
    m_vision = Object().Find("vision");
}

// Converts by name instead of number, so the two enums may order their values differently. A name
// that ObjectAdsType lacks gives an empty result.
std::optional<ObjectAdsType> ObjectAdsPath::Goods() const
{
    return ParseEnum<ObjectAdsType>(EnumName(m_spriteType));
}

// The icon index comes from this class's own enum, where Teleport is 4, so its picture list is
// ordered differently from that of ObjectAds.
void ObjectAdsPath::UpdateSprite()
{
    ShowIcon(static_cast<int>(m_spriteType), FleeingOfferOf(Goods()).iconScale);
    UpdateText(Goods());
}

std::string ObjectAdsPath::Placement() const
{
    return FleeingOfferOf(Goods()).placement;
}

void ObjectAdsPath::OnWatched()
{
    FleeingOfferOf(Goods()).track();
}

void ObjectAdsPath::CollectReward()
{
    if (const std::optional<ObjectAdsType> goods = Goods())
        Grant(*goods);
    else
        GameController::Teleport(m_destination);
    // A claim can come in mid-flight with the flight camera on, so it is switched off here and not
    // left to the end of the flight.
    ShowCamera(false);
    Object().Destroy();
}

// The active state of the vision object doubles as the "not flying" flag: it goes off at take-off
// and on at landing, so calls during a flight return at once. The index grows on landing only.
// With two points the bubble flies to entry 0, then to entry 1, and at index 2 it stays put.
void ObjectAdsPath::MoveToNextPoint()
{
    if (m_pointIndex >= std::ssize(m_path) || !m_vision || !m_vision->ActiveSelf())
        return;
    m_vision->SetActive(false);
    const RoutineHandle cameraDelay = After(kFlightCameraDelay, [this] { ShowCamera(true); });
    Tween::Move(Object(), m_path[m_pointIndex], m_moveTime).OnComplete([this, cameraDelay] {
        // Stopped on landing so that a flight shorter than the delay cannot switch the camera on
        // afterwards. With the default 3 seconds the camera shows from second 1 until landing.
        cameraDelay.Stop();
        m_vision->SetActive(true);
        ShowCamera(false);
        ++m_pointIndex;
    });
}

void ObjectAdsPath::ShowCamera(bool shown)
{
    if (m_virtualCam)
        m_virtualCam->SetActive(shown);
}

void ObjectAdsPathChild::OnTriggerEnter(Collider& other)
{
    if (IsHero(other))
        m_parent->MoveToNextPoint();
}

void ObjectAdsPet::Describe(Schema<ObjectAdsPet>& schema)
{
    schema.Base<RewardBubble>();
    FIELD(m_spriteType);
    FIELD(m_pet);
}

void ObjectAdsPet::OnWatched()
{
    TrackingManager::WatchAdsIngamePet();
}

// The pet's enum value picks the entry in the card list, and any pet but KivraScout maps to the
// flame dragon card. A card that is already active, a missing entry or an empty one gives nothing,
// but the bubble still goes.
void ObjectAdsPet::CollectReward()
{
    const auto index = static_cast<size_t>(m_spriteType);
    const ItemType card = m_spriteType == PetType::KivraScout ? ItemType::PetKivraScout : ItemType::PetFlameDragon;
    if (!BuffManager::HasBuff(card) && index < m_pet.size() && m_pet[index]) {
        m_pet[index]->GetItem();
        // The count is read after GetItem, so a buff added by that call is included. Six entries
        // still show the icon; seven do not.
        if (BuffManager::currentBuff.size() <= kMostCardIcons)
            GameController::DisplayIconInGameScene(card, {}, false, true);
    }
    Object().Destroy();
}

} // namespace kivra
