#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/audio/SoundClip.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Kinds.h"

namespace kivra {

/// Offers, for a limited time, to keep the skin and weapon tried in a level: for coins or for several videos.
class PopupUnlockSkin final : public Component {
public:
    /// How the combo with one weapon is presented.
    struct WeaponAndAnim {
        static void Describe(Schema<WeaponAndAnim>& schema);

        WeaponName weapon = {};
        std::string weaponSkin;
        std::string animation;
        /// Also names its saved count of videos.
        std::string heroName;
    };

    static void Describe(Schema<PopupUnlockSkin>& schema);

private:
    void OnStart() override;
    void ChooseCombo();
    void StampTitles();
    Routine IAppear();
    Routine ICharacter();
    Routine ICountdown();
    void BuyWithCoin();
    void BuyWithAds();
    void NothankOnclick();
    void OnVideoWatched();
    void GetCombo();
    bool OnOffer() const { return !m_skin.empty() && !m_weapon.empty() && !m_claimed; }
    /// Writes the count of videos and returns its share of those needed.
    float ShowAdsCount();
    std::string TrackedWeaponName() const;

    Ref<Skeleton> m_character;
    std::vector<WeaponAndAnim> m_weaponAndAnims;
    Ref<Label> m_heroNameText, m_timerText, m_adsProcessText;
    Ref<Image> m_iconS, m_adsProcess;
    Ref<SceneObject> m_bg, m_fire, m_platform, m_effectClaim, m_countdownObj;
    Ref<Button> m_buttonNoThanks, m_buttonBuyWithAds, m_buttonBuyWithCoin;
    Sound m_audioProcess, m_audioClaim, m_audioHeroName, m_audioTier, m_audioHeroJump, m_audioFireVFX;
    int m_cost = 20000;

    std::string m_skin, m_weapon, m_heroName, m_animation;
    int m_adsCounter = 0;
    int m_adsCondition = 0;
    Tween m_doProcessTweener;
    bool m_claimed = false;
};

} // namespace kivra
