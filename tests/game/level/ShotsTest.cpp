/*
 * Drives one game session through a weapon trial, the shop, a purchase, the reset popup and an ad
 * card, saving a picture after each stage. It checks nothing about the pictures themselves. Each
 * step works on the screen the one before it left open, so the order matters.
 */
#include "tests/game/hero/boosts/CardsTest.h"
#include "engine/ui/Canvas.h"
#include "device/desktop/Desktop.h"
namespace kivra {
TEST_F(CardsTest, Shots)
{
    Begin(kThreeCards);
    MainController::TryWeapon(WeaponName::BattleAxe);
    Step(5);
    TapOn(Named("hud/icons").Child(1));
    Place("objects/hint");
    Step(2);
    Shot("/tmp/sv1.png");
    Open(PopupType::ShopIngame);
    TapOn(Named("shop-ingame/panel/bar/icons").Child(0));
    Shot("/tmp/sv2.png");
    TapOn(Table()[0]->Object());
    StepSeconds(1);
    Shot("/tmp/sv3.png");
    Tap("buy"); StepSeconds(1);
    Shot("/tmp/sv4.png");
    MainController::ClosePopup(PopupType::GetMoreItem);
    MainController::ClosePopup(PopupType::ShopIngame);
    StepSeconds(1);
    Open(PopupType::ConfirmResetItem);
    Shot("/tmp/sv5.png");
    Tap("accept"); StepSeconds(1); Tap("back"); StepSeconds(1);
    Shot("/tmp/sv6.png");
    Place("services/ad-card"); Desktop::Get().adScreen.present({true, [](bool){}}); StepSeconds(1);
    Shot("/tmp/sv7.png");
    Tap("ad-card/card/close");
    Named("popups").SetActive(false);Named("hud").SetActive(false);Named("timer").SetActive(false);
    int i=0;
    // Ten items make a row, and the integer division i/10 picks the row. Item 12 lands at x = -860
    // + 191*2 = -478 and y = 300 - 280 = 20.
    for (auto c : ConfigLoader::shopItemConfig->shopItems) { auto k=Instantiate(c, Ref(&Named("canvas"))); k->Object().SetLocalScale(0.46f); k->Get<UiRect>()->SetAnchoredPosition({-860.f+191*(i%10), 300.f-280*(i/10)}); ++i; }
    StepSeconds(1); Shot("/tmp/sv8.png");
}
}
