#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/audio/SoundClip.h"
#include "game/core/HeroContact.h"

namespace kivra {

enum class RewardAdType { Default, Combo, Weapon, Pet };

/// Beside a reward object: the remote values decide whether objects of its kind appear.
class ObjectRewardAdType final : public Component {
public:
    static void Describe(Schema<ObjectRewardAdType>& schema) { FIELD(rewardAdType); }

    /// Switches the object on or off by its kind. One without a kind is left alone.
    static void Gate(SceneObject& object);

    RewardAdType rewardAdType = RewardAdType::Default;
};

/// The way from the hero's touch to a reward: at once if it is free, else through a video and the closing of the wings.
/// It pays once. `Base` is Component or Dropable.
template <class Base>
class VideoReward : public Base {
public:
    static void Describe(Schema<VideoReward>& schema);

    /// Shows whether it is free.
    void UpdateForm();

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    virtual bool IsClaimant(const Collider& other) const { return IsHeroBody(other); }
    virtual std::string Placement() const = 0;
    /// The video has been watched.
    virtual void OnWatched() = 0;
    /// Pays, and removes the object.
    virtual void CollectReward() = 0;

    /// Three frames from now.
    Routine IUpdateForm();

    bool m_isFree = false;
    Ref<Skeleton> m_background;
    Ref<SceneObject> m_iconAds;

private:
    /// False if it has been claimed already.
    bool Claim();
    void PlayAnimClaim();
    void OnAnimComplete(const TrackEntry& entry);
    void Open();

    Ref<SceneObject> m_explodeEff;
    Sound m_audioEatItem;

    Ref<SceneObject> m_adsTokenIcon;
    bool m_claimed = false;
    int m_requestFrame = -1;
};

using RewardObject = VideoReward<Component>;

/// A token that vanishes at the hero's touch, and gives nothing.
class ObjectAdsTokenIngame final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;

    bool m_collected = false;
};

} // namespace kivra
