/*
 * Checks the combo offer, a few small popups and the cheat panel by what they do to coins, skins
 * and the frontier. Each test sets the static model, remote values or preferences, opens the popup
 * on top of the quiet home, taps and reads the model back. The state has to be set before the
 * popup opens, and since videos finish at once, their rewards can be checked without playing an
 * ad.
 */
#include "engine/ui/InputField.h"
#include "game/core/boot/SystemController.h"
#include "game/home/offers/KeepComboCountdown.h"
#include "game/services/remote/RemoteConfig.h"
#include "tests/game/home/PopupTest.h"

namespace kivra {
namespace {

using enum PopupType;

class OffersTest : public PopupTest {
protected:
    static void OpenCombo()
    {
        // Both halves of the combo must be set before the popup opens; it closes when the offer is
        // empty.
        MainModel::SetAvailableSkinToCollect("2");
        MainModel::SetAvailableWeaponToCollect("wp3");
        Open(UnlockSkin, 4.3f);
    }
};

TEST_F(OffersTest, TheComboCostsItsPriceOnceAndShortCoinsOfferAVideo)
{
    // One coin short of the price of 20000, so buying leads to the video offer; its 500 coins give
    // 20499 and nothing is bought yet.
    MainModel::totalCoin = 19999;
    OpenCombo();
    Tap("keep-combo/panel/buy");
    StepSeconds(0.5f);
    Tap("offer/watch");
    StepSeconds(0.5f);
    EXPECT_EQ(MainModel::totalCoin, 20499);
    MainModel::totalCoin = 45000;
    DoubleTap(Named("keep-combo/panel/buy"));
    // 45000 - 20000 = 25000; had the second tap paid too, 5000 would be left.
    EXPECT_EQ(MainModel::totalCoin, 25000);
    EXPECT_EQ(MainModel::currentSkin + MainModel::currentWeapon, "2wp3");
    StepSeconds(2.5f);
    EXPECT_FALSE(IsOpen(UnlockSkin));
}

TEST_F(OffersTest, ComboVideosAreCountedAcrossOpeningsAndNoneNeededIsSafe)
{
    RemoteConfig::skinComboAdsCondition = 3;
    // One video is already counted from before, so a single watch makes 2 of 3 and the skin stays
    // as it was.
    Preferences::SetInt("combo-Stonebreaker", 1);
    OpenCombo();
    Tap("keep-combo/panel/watch");
    EXPECT_EQ(TextOf("watch/progress"), "2/3");
    EXPECT_EQ(MainModel::currentSkin, "1");
    Tap("keep-combo/panel/decline");
    StepSeconds(0.5f);
    // With no videos required, the first watch grants the skin.
    RemoteConfig::skinComboAdsCondition = 0;
    OpenCombo();
    Tap("keep-combo/panel/watch");
    EXPECT_EQ(MainModel::currentSkin, "2");
}

TEST_F(OffersTest, TheComboExpiresAndAnEmptyOneCloses)
{
    // A day has 86400 seconds, so this is the last value shown as a clock; from the next one on,
    // days and hours are shown.
    EXPECT_EQ(KeepComboCountdown::Format(86399), "23:59:59");
    EXPECT_EQ(KeepComboCountdown::Format(86400), "1d 0h");
    Preferences::SetString("keep-skin-start-time", "1,5e");
    Preferences::SetString("keep-skin-countdown-time", "3");
    OpenCombo();
    EXPECT_EQ(TextOf("keep-combo/panel/countdown"), "End in: 00:00:02");
    StepSeconds(2.5f);
    EXPECT_EQ(MainModel::availableSkinToUnlock, "");
    Open(UnlockSkin);
    EXPECT_FALSE(IsOpen(UnlockSkin));
}

TEST_F(OffersTest, SmallPopupsActAndClose)
{
    Open(Shop);
    Tap("offer/watch");
    EXPECT_EQ(MainModel::totalCoin, 500);
    RemoteConfig::setUpYesNo = SystemVariable::updateReady = true;
    Open(Update);
    EXPECT_GT(Named("later").Position().x, Named("later/../update").Position().x);
    Tap("later");
    EXPECT_FALSE(SystemVariable::updateReady);
    Open(LuckySpin);
    Tap("lucky-spin/panel/close");
    StepSeconds(0.5f);
    EXPECT_FALSE(IsOpen(LuckySpin));
}

TEST_F(OffersTest, TheCheatPanelRefusesWhatIsOutOfRange)
{
    const auto enter = [](const std::string& field, const char* text, const std::string& button) {
        Named("cheat/panel/" + field).Get<InputField>()->SetText(text);
        Tap("cheat/panel/" + button);
    };
    for (const char* button : {"cheat-left", "cheat-center", "cheat-right"})
        Tap(button);
    MainModel::totalCoin = 5;
    // Empty text, trailing letters, the largest 32-bit int, which would overflow when added to 5,
    // and a number too long for that type.
    for (const char* text : {"", "1x", "2147483647", "99999999999"})
        enter("gold", text, "add");
    EXPECT_EQ(MainModel::totalCoin, 5);
    enter("world", "-1", "all");
    EXPECT_EQ(MainModel::unlockedWeapons.size(), 4);
    enter("level", "-2147483648", "jump");
    // Stops the test if the refused jump closed the panel, because the next entry needs it.
    ASSERT_TRUE(Shown("cheat"));
    MainController::sceneTransitionEvent.Clear();
    // This number still fits a 32-bit int and is accepted, unlike the one before.
    enter("level", "1928364512", "jump");
    EXPECT_EQ(MainModel::totalHeart, 103);
    EXPECT_EQ(std::pair(ConfigLoader::worldLevel(), ConfigLoader::mapLevel()), std::pair(1, 7));
}

} // namespace
} // namespace kivra
