#pragma once

#include "engine/render/Sprite.h"
#include "game/core/GameConstant.h"
#include "game/core/Kinds.h"
#include "game/objects/rewards/VideoReward.h"

namespace kivra {

class Label;
class ShopItem;

/// A winged bubble that shows its reward as an icon with a number.
class RewardBubble : public RewardObject {
public:
    static void Describe(Schema<RewardBubble>& schema);

protected:
    void OnStart() override;

    virtual void UpdateSprite() = 0;
    /// Shows the entry of `m_sprites`, if there is one.
    void ShowIcon(int index, std::optional<float> scale = {});

    Ref<Label> m_text;

private:
    Ref<Sprite> m_sprite;
    /// One for each kind of reward.
    std::vector<PictureRef> m_sprites;
};

/// A bubble with some hearts, coins or shards, a magnet, or what its ItemDropper holds.
class GoodsBubble : public RewardBubble {
public:
    static void Describe(Schema<GoodsBubble>& schema);

protected:
    void UpdateText(std::optional<ObjectAdsType> goods);
    void Grant(ObjectAdsType goods);

private:
    void ShowCoinEffect();
    void DropItemBigMike();

    /// Coins count in units of five.
    int m_quantity = 1;
    Ref<SceneObject> m_textCointEffect;
};

/// The plain reward bubble.
class ObjectAds final : public GoodsBubble {
public:
    using Type = ObjectAdsType;

    static void Describe(Schema<ObjectAds>& schema);

private:
    void OnCreate() override { ObjectRewardAdType::Gate(Object()); }
    void UpdateSprite() override;
    std::string Placement() const override;
    void OnWatched() override;
    void CollectReward() override;

    Type m_spriteType = Type::Heart;
};

/// A reward bubble that flies on to its next point whenever the hero comes near. It may also hold a teleport.
class ObjectAdsPath final : public GoodsBubble {
public:
    enum class Type { Heart, Coin, Magnet, BigMike, Teleport };

    static void Describe(Schema<ObjectAdsPath>& schema);

    void MoveToNextPoint();

    const std::vector<Vec3>& GetPath() const { return m_path; }
    void UpdatePath(Vec3 value, int index) { m_path.at(index) = value; }
    Vec3 GetDestination() const { return m_destination; }
    void UpdateDestination(Vec3 destination) { m_destination = destination; }

private:
    void OnStart() override;
    bool IsClaimant(const Collider& other) const override { return IsHero(other); }
    void UpdateSprite() override;
    std::string Placement() const override;
    void OnWatched() override;
    void CollectReward() override;
    /// Empty for a teleport.
    std::optional<ObjectAdsType> Goods() const;
    void ShowCamera(bool shown);

    Type m_spriteType = Type::Heart;
    /// These two are in the world.
    std::vector<Vec3> m_path;
    Vec3 m_destination;
    Ref<SceneObject> m_virtualCam;
    float m_moveTime = 3;

    Ref<SceneObject> m_vision;
    int m_pointIndex = 0;
};

/// The area in which a fleeing bubble notices the hero.
class ObjectAdsPathChild final : public Component {
public:
    static void Describe(Schema<ObjectAdsPathChild>& schema) { REQUIRED(m_parent); }

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<ObjectAdsPath> m_parent;
};

/// A bubble with a pet's boost card.
class ObjectAdsPet final : public RewardBubble {
public:
    static void Describe(Schema<ObjectAdsPet>& schema);

private:
    void OnCreate() override { ObjectRewardAdType::Gate(Object()); }
    void UpdateSprite() override { ShowIcon(static_cast<int>(m_spriteType)); }
    std::string Placement() const override { return AdsRewardPlacement::INGAME_PET; }
    void OnWatched() override;
    void CollectReward() override;

    PetType m_spriteType = PetType::KivraScout;
    /// The card of each pet.
    std::vector<Ref<ShopItem>> m_pet;
};

} // namespace kivra
