#pragma once

#include "engine/render/Picture.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

class Button;
class Image;
class Label;
class PopupShopIngame;

enum class IngameShopItemType { Heal, Heart, Weapon };

/// The picture of a weapon on offer.
struct WeaponAndIcon {
    static void Describe(Schema<WeaponAndIcon>& schema);

    std::string weaponSkinName;
    PictureRef icon;
};

/// An offer of healing, hearts or a weapon, sold once: for coins or for a number of videos.
class ShopIngameItem final : public Component {
public:
    static void Describe(Schema<ShopIngameItem>& schema);

    void Init(int index, Ref<PopupShopIngame> shopIngame);
    void GetOnClick();
    void UpdateMaskColor(float transparent, float fadeTime);

private:
    void InitComponent(int index);
    void UpdateInfor();
    void BuyWithCoins();
    void CountVideo();
    void Grant() const;
    void Claim();
    void BurstIcons();
    void SetAvailable(bool available);
    std::string WeaponSkinName() const { return "w" + std::to_string(m_value); }
    PictureRef Icon() const;

    IngameShopItemType m_boosterType = {};
    bool m_buyWithCoin = false;
    int m_condition = 0; // coins or videos
    int m_value = 0;     // the amount, or the weapon's number
    Ref<Image> m_iconImage;
    Ref<Label> m_conditionText;
    Ref<Label> m_valueText;
    Ref<Button> m_getButton;
    Ref<Image> m_getProcess;
    Ref<Image> m_mask;
    std::vector<PictureRef> m_iconSprites; // by IngameShopItemType
    std::vector<WeaponAndIcon> m_weaponAndIcons;
    Sound m_audioProcess;
    Sound m_audioClaim;

    int m_adsCounter = 0;
    int m_index = 0;
    bool m_soldOut = false;
    Ref<PopupShopIngame> m_store;
    HeldSound m_soundProcess;
    HeldSound m_soundClaim;
};

} // namespace kivra
