/*
 * Shows the player's coins and stars as counting numbers, and celebrates bonus coins and hearts
 * with icons that fly across the home screen. The components subscribe to MainController events in
 * OnCreate and do their work when one arrives. A bonus is part of the MainModel total before its
 * banner appears, so the banner works out the earlier total by subtraction. As icons land, it
 * passes display values to MainController's SimulateUpdate calls.
 */
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameUtils.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/home/MainScene.h"
#include "game/home/widgets/IconFlight.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

/// A number that counts to each new value.
class CountingBar : public Component {
protected:
    void CountTo(Ref<Label> text, int value)
    {
        // Each step stores the number on show, so an interrupted count goes on from there: if 300
        // arrives while a count from 100 to 200 stands at 150, the next one runs from 150 to 300.
        const auto show = [this, text](int shown) {
            m_currentCoins = shown;
            text->SetText(GameUtils::CoinToString(shown));
        };
        m_coinTween.Kill();
        // An equal value is still written, because the label may not hold it yet, as with a first
        // star count of 0.
        if (value == m_currentCoins)
            show(value);
        else
            m_coinTween = Tween::Value(*this, m_currentCoins, value, kCountTime, show);
    }

    int m_currentCoins = 0;

private:
    static constexpr float kCountTime = 1;

    Tween m_coinTween;
};

/// The coin counter, with the way to the coin shop.
class CoinBarUI final : public CountingBar {
public:
    static void Describe(Schema<CoinBarUI>& schema)
    {
        REQUIRED(m_textCoin);
        MESSAGE(ShopOnclick);
    }

private:
    void OnCreate() override { Listen(MainController::updateCoinEvent, &CoinBarUI::OnUpdateCoin); }
    void OnStart() override
    {
        // Setting the number directly makes the bar open at the current total; later events count
        // on from it.
        m_currentCoins = MainModel::totalCoin;
        m_textCoin->SetText(GameUtils::CoinToString(m_currentCoins));
    }
    void OnUpdateCoin(int coins) { CountTo(m_textCoin, coins); }
    void ShopOnclick()
    {
        SoundManager::PlaySound("click");
        MainController::OpenPopup(PopupType::Shop, true);
        TrackingManager::Impression("IMPRESSION_ADD_COIN");
    }

    Ref<Label> m_textCoin;
};

/// The star counter. It counts up from 0 on every home screen.
class StarBarUI final : public CountingBar {
public:
    static void Describe(Schema<StarBarUI>& schema) { REQUIRED(m_textStar); }

private:
    void OnCreate() override { Listen(MainController::updateStarEvent, &StarBarUI::OnUpdateStar); }
    // Adding 0 stars serves to have the current total announced. The listener must already be in
    // place, which is why it is registered in OnCreate.
    void OnStart() override { MainController::UpdateStar(0); }
    void OnUpdateStar(int stars) { CountTo(m_textStar, stars); }

    Ref<Label> m_textStar;
};

/// A "+N" banner from which icons fly to a counter. The bonus has been paid already.
class BonusBanner : public Component {
public:
    static void Describe(Schema<BonusBanner>& schema)
    {
        REQUIRED(m_layerEffect);
        FIELD(m_audioBonus);
    }

protected:
    void Announce(SceneObject& banner, std::string_view textName, int amount)
    {
        SoundManager::PlaySound(m_audioBonus);
        banner.SetActive(true);
        // The banner needs a descendant of this name that carries a Label, since the results are
        // used without a test.
        banner.Find(textName)->Get<Label>()->SetText(fmt::format("+{}", amount));
    }
    Ref<SceneObject> NewIcon(SceneObject& banner, float scale)
    {
        const Ref<SceneObject> source = banner.Find("icon");
        // The copy hangs on the effect layer and not on the banner, which is hidden 1.1 seconds
        // after the last launch, while a flight takes 0.2 + 0.8 + 0.5 = 1.5 seconds.
        const Ref<SceneObject> icon = IconFlight::Copy(source, m_layerEffect, source->Position());
        icon->SetLocalScale(scale);
        // Copy makes the icon opaque, so the alpha is cleared after it; Appear then fades the icon
        // in while it scales to 1.
        icon->Get<Image>()->color.a = 0;
        return icon;
    }
    static Wait Appear(SceneObject& icon) { return IconFlight::ScaleAndFade(icon, 1, 1, kAppearTime); }

    static constexpr float kLingerTime = 1;

private:
    static constexpr float kAppearTime = 0.2f;

    Ref<SceneObject> m_layerEffect;
    Sound m_audioBonus;
};

/// Celebrates bonus coins.
class BonusCoinUI final : public BonusBanner {
public:
    static void Describe(Schema<BonusCoinUI>& schema)
    {
        schema.Base<BonusBanner>();
        REQUIRED(m_bonusCoin);
        FIELD(m_audioCollectCoin);
        FIELD(m_audioRainCoin);
    }

private:
    static constexpr float kLeadTime = 0.5f;
    // A double keeps the division from dropping the remainder: 12 coins give 2.4, rounded up to 3
    // icons. From 46 coins on, the limit of 10 applies.
    static constexpr double kCoinsPerIcon = 5;
    static constexpr int kMaxIcons = 10;

    /// A landing icon counts all that have been launched by then.
    struct Shower {
        int last = 0;
        int coin = 0;
        int icons = 0;
        int index = 0;
    };

    void OnCreate() override { Listen(MainController::bonusCoinEvent, &BonusCoinUI::OnBonusCoin); }

    Routine OnBonusCoin(int coin)
    {
        Announce(*m_bonusCoin, "text-coin-value", coin);
        co_await Seconds(kLeadTime);
        SoundManager::PlaySound(m_audioRainCoin);
        // The launch loop and the icons share this state, and the shared pointer keeps it alive
        // for icons that land after the loop's routine has ended. A bonus of 0 launches none, so
        // IFly never divides by 0 icons.
        const auto shower = std::make_shared<Shower>(
            Shower{MainModel::totalCoin - coin, coin, std::min(CeilToInt(coin / kCoinsPerIcon), kMaxIcons)});
        for (; shower->index < shower->icons; ++shower->index) {
            Run(IFly(NewIcon(*m_bonusCoin, 3), shower));
            co_await Seconds(IconFlight::kLaunchInterval);
        }
        co_await Seconds(kLingerTime);
        m_bonusCoin->SetActive(false);
    }

    Routine IFly(Ref<SceneObject> icon, std::shared_ptr<Shower> shower)
    {
        co_await Appear(*icon);
        co_await IconFlight::Curve(*icon, IconFlight::kSwingLeft, MainScene::m_coinObject->Position());
        SoundManager::PlaySound(m_audioCollectCoin);
        co_await IconFlight::ScaleAndFade(*icon, 3);
        const double coin = shower->coin;
        // The cap is needed because index equals icons once the loop is over. For 100 coins and 10
        // icons, 100 / 10 * 11 would be 110, and the cap holds it at 100.
        MainController::SimulateUpdateCoin(
            RoundToInt(shower->last + std::min(coin / shower->icons * (shower->index + 1), coin)));
        icon->Destroy();
    }

    Ref<SceneObject> m_bonusCoin;
    Sound m_audioCollectCoin;
    Sound m_audioRainCoin;
};

/// Celebrates bonus hearts, one icon for each.
class BonusHeartUI final : public BonusBanner {
public:
    static void Describe(Schema<BonusHeartUI>& schema)
    {
        schema.Base<BonusBanner>();
        REQUIRED(m_bonusHeart);
        FIELD(m_audioCollect);
    }

private:
    static constexpr float kLeadTime = 0.2f;

    void OnCreate() override { Listen(MainController::bonusHeartEvent, &BonusHeartUI::OnBonusHeart); }

    Routine OnBonusHeart(int heart)
    {
        Announce(*m_bonusHeart, "text-heart-value", heart);
        // The start is read before the pause, so a change of the total meanwhile does not shift
        // the numbers. With a total of 7 and a bonus of 2 it is 5, and the icons show 6 and 7.
        const int start = MainModel::totalHeart - heart;
        co_await Seconds(kLeadTime);
        for (int k = 0; k < heart; ++k) {
            Run(IFly(NewIcon(*m_bonusHeart, 2), start + k + 1));
            co_await Seconds(IconFlight::kLaunchInterval);
        }
        co_await Seconds(kLingerTime);
        m_bonusHeart->SetActive(false);
    }

    // Each icon brings its own number, fixed at launch, unlike the coins, which read the shared
    // progress when they land.
    Routine IFly(Ref<SceneObject> icon, int shownAfter)
    {
        SoundManager::PlaySound(m_audioCollect);
        co_await Appear(*icon);
        co_await IconFlight::Curve(*icon, IconFlight::kSwingRight, MainScene::m_avatarObject->Position());
        co_await IconFlight::ScaleAndFade(*icon, 1.5f);
        MainController::SimulateUpdateHeart(shownAfter);
        icon->Destroy();
    }

    Ref<SceneObject> m_bonusHeart;
    Sound m_audioCollect;
};

REGISTER_COMPONENT(CoinBarUI);
REGISTER_COMPONENT(StarBarUI);
REGISTER_COMPONENT(BonusCoinUI);
REGISTER_COMPONENT(BonusHeartUI);

} // namespace kivra
