/*
 * Puts the shipped cards and popups on a screen without a level, for tests that tap their way
 * through them. The constructor prepares the config, the run and the video listener; a test may
 * then change a pool, must call Begin to build the screen, and can open popups after that. Cards
 * on the table are found in the scene, while held ones come from BuffManager, so the two lists can
 * be compared.
 */
#pragma once

#include "game/core/config/ItemConfigs.h"
#include "game/hero/boosts/ShopItem.h"
#include "game/level/boosts/BuffIcon.h"
#include "game/level/boosts/BuffIconManager.h"
#include "tests/game/core/RulesTest.h"
#include "tests/support/Fingers.h"

namespace kivra {

/// The shipped cards, popups and HUD bar over a run without a level. Videos wait in `videos` until a test ends them.
class CardsTest : public RulesTest {
protected:
    using Kinds = std::vector<ItemType>;

    CardsTest()
    {
        ConfigLoader::shopItemConfig = Assets::Get<ShopItemConfig>("config/shop-items");
        SetFrontier(0, 1);
        StartRun(0, 1);
        KVGameController::Init();
        // The callback is kept instead of called, so nothing is paid until a test calls it, and it
        // can be called late or twice.
        GameController::ShowVideoReward.Add([this](const std::string&, Callback pay) { videos.push_back(pay); });
    }

    /// Builds the screen, with these cards held.
    void Begin(const Kinds& held = {})
    {
        // Cards are added before the screen is loaded, so the bar finds them when it draws its
        // icons.
        for (const ItemType kind : held)
            BuffManager::AddBuff(*ConfigLoader::shopItemConfig->GetShopItem(kind));
        Load(R"(
children:
  camera: {Camera: {}}
  canvas:
    UiRect: {}
    Canvas: {}
    children:
      hud: {extends: cards/bar, at: [-500, 400]}
      timer: {extends: cards/weapon-timer, at: [600, 400]}
      popups: popups/manager)");
        The<buffIconManager>("hud").DisPlayIconOnly();
        Step();
    }

    void SetPool(std::string_view popup, std::string_view className, std::string_view cards)
    {
        // For example, "reset-item", "PopupResetItem" and "cards/damage" give {define:
        // popups/reset-item, extends: popups/reset-item, PopupResetItem: {listButtons:
        // [cards/damage]}}. The template extends its own name, so everything but the list stays as
        // shipped.
        Define(fmt::format("{{define: popups/{0}, extends: popups/{0}, {1}: {{listButtons: [{2}]}}}}", popup, className,
                           cards));
    }

    static void Open(PopupType popup)
    {
        MainController::OpenPopup(popup, true);
        // Gives the deal time to finish, so Table can be read on return.
        StepSeconds(1);
    }
    static void Tap(std::string_view path) { TapOn(Named(path)); }
    static bool Exists(std::string_view name) { return bool(World::FindByName(name)); }

    static std::vector<Ref<ShopItem>> Table() { return World::FindAll<ShopItem>(); }
    // Works for scene references and shared pointers alike, since it needs only GetItemType
    // through an arrow. The order is kept, which lets tests compare Held with HudIcons directly.
    template <class Things>
    static Kinds KindsOf(const Things& things)
    {
        Kinds kinds;
        for (const auto& thing : things)
            kinds.push_back(thing->GetItemType());
        return kinds;
    }
    static Kinds Held() { return KindsOf(BuffManager::currentBuff); }
    static Kinds HudIcons() { return KindsOf(Named("hud/icons").GetAllInChildren<singleBuffIcoin>()); }

    inline static const Kinds kThreeCards{ItemType::BubbleShield, ItemType::FulltimeMagnet, ItemType::X5Coins};

    std::vector<Callback> videos;
};

} // namespace kivra
