#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

class NativeAdHolder;
class PopupShopHeart;

/// The base of a slot in the heart store: its mask, its sounds, and the burst of icons when it is bought.
class StoreOffer : public Component {
public:
    static void Describe(Schema<StoreOffer>& schema);

protected:
    static constexpr float kSoldOutShade = 0.5f;
    static constexpr float kMaskFadeTime = 1;

    /// Takes the coins, or offers a way to earn them.
    static bool Charge(int price);
    void UpdateMaskColor(float transparent, float fadeTime);
    void CreateCloneIcons(const Image& icon, int count, Vec3 (PopupShopHeart::*destination)() const);

    Ref<Image> m_mask;
    Sound m_audioProcess;
    Sound m_audioClaim;

    Ref<PopupShopHeart> m_store;
    HeldSound m_soundClaim;

private:
    Routine IFly(Ref<SceneObject> icon, Vec3 (PopupShopHeart::*destination)() const);
};

/// Hearts for coins, or for a number of videos. It sells once in each opening of the store.
class HeartItemUI final : public StoreOffer {
public:
    static void Describe(Schema<HeartItemUI>& schema);

    void Init(bool soldOut, int index);

private:
    void UpdateInfor();
    void GetOnClick();
    void BuyWithCoin();
    void WatchAdsComplete();
    void SellOut();
    Routine IFill(float target);
    void Claim(bool needToAddAmount);
    void Tracking() const;
    float WatchedShare() const { return static_cast<float>(m_adsCounter) / static_cast<float>(m_condition); }

    bool m_buyWithCoin = false;
    /// The price, or the number of videos.
    int m_condition = 1;
    int m_value = 1;
    Ref<Image> m_iconImage;
    Ref<Label> m_conditionText;
    Ref<Label> m_valueText;
    Ref<Label> m_soldOutText;
    Ref<Button> m_getButton;
    Ref<Image> m_getProcess;

    int m_adsCounter = 0;
    int m_index = 0;
    bool m_soldOut = false;
    HeldSound m_soundProcess;
    RoutineHandle m_filling;
};

/// The store for hearts and shards. Its heart offers are new at every opening.
class PopupShopHeart final : public Component {
public:
    static void Describe(Schema<PopupShopHeart>& schema);
    static void hasToRenew(bool renew);

    void UpdateSoldOut(int claimedIndex);
    void UpdateBuyShard() { m_bagObj->SetActive(true); }
    Vec3 GetEffDestination() const { return m_destination->Position(); }
    Vec3 GetBagDestination() const { return m_bagDestination->Position(); }

private:
    void OnStart() override;
    void FetchRemoteConfig();
    void OnUpdateHeart(int heart) { m_heartText->SetText(heart); }
    void BackOnClick();

    std::vector<Ref<HeartItemUI>> m_items;
    Ref<SceneObject> m_liveObj;
    Ref<Label> m_heartText;
    Ref<SceneObject> m_destination;
    Ref<Image> m_avatar;
    Ref<SceneObject> m_bagObj;
    Ref<SceneObject> m_bagDestination;
    Ref<SceneObject> m_itemAd;
    Ref<UiRect> m_content;
    Ref<NativeAdHolder> m_nativeAdHolder;

    std::vector<int> m_soldOut;
};

} // namespace kivra
