#include "tests/play/PilotTest.h"

#include "game/core/model/MainModel.h"
#include "game/hero/boosts/ShopItem.h"
#include "tests/play/routes/Routes.h"
#include "tools/pilot/Pilot.h"

namespace kivra {
namespace {

constexpr float kLongestLevel = 480;

} // namespace

testing::AssertionResult PilotTest::FlyLevel()
{
    const auto run = MainModel::gameInfo;
    const auto result = MainModel::levelResult;
    const std::string path = run->levelPath;
    const float start = Clock::RealTime();
    Pilot pilot(GetDriver(), [this] { Attend(); });
    const std::string trouble = pilot.Finish(RouteOf(path), kLongestLevel);
    deaths += pilot.Deaths();
    // What the level paid in coins is worth keeping an eye on when its content changes.
    fmt::print("{}: {:.0f} s, {} deaths, {} coins, {} stars\n", path, Clock::RealTime() - start, pilot.Deaths(),
               run->levelCoin * GameInfo::kCoinValue, result ? result->point : 0);
    if (trouble.empty())
        return testing::AssertionSuccess();
    const std::string picture = testing::TempDir() + path + ".png";
    Shot(picture);
    return testing::AssertionFailure() << path << ": " << trouble << "; see " << picture;
}

void PilotTest::Attend()
{
    if (Clock::Frame() % 30 == 0)
        AttendToShop();
}

bool PilotTest::AttendToShop()
{
    // With every slot taken, a card asks for one more: the player declines, and leaves the shop without a card.
    if (IsOpen(PopupType::GetMoreItem)) {
        Driver::Tap(Named("get-more-item/panel/close"));
        m_slotsFull = true;
    } else if (IsOpen(PopupType::ShopIngame) && m_slotsFull) {
        Driver::Tap(Named("shop-ingame/panel/back"));
    } else if (const Ref<ShopItem> card = IsOpen(PopupType::ShopIngame) ? World::Find<ShopItem>() : nullptr) {
        Driver::Tap(card->Object());
    } else {
        return false;
    }
    return true;
}

} // namespace kivra
