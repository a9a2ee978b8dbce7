/*
 * Gives the campaign tests a player that flies levels and finds the way from one to the next.
 * FlyLevel hands the route to a Pilot and lets Attend deal with the shop meanwhile; PlayOn keeps
 * calling TapTheWayOn until another level takes input. Both go through AttendToShop, which
 * remembers when the card slots are full. On failure each saves a picture and names it in the
 * message.
 */
#include "tests/play/PilotTest.h"

#include "engine/ui/Label.h"
#include "game/core/model/MainModel.h"
#include "game/hero/boosts/ShopItem.h"
#include "tests/play/routes/Routes.h"
#include "tools/pilot/Pilot.h"

namespace kivra {
namespace {

constexpr float kLongestLevel = 480;
constexpr float kLongestWayOn = 60;

/// A button of a popup, or none while the popup, which counts as open from the moment it is asked for, still loads.
Ref<SceneObject> PopupButton(std::string_view popup, std::string_view button)
{
    const Ref<SceneObject> root = World::Current().Top().FindDescendant(popup);
    return root ? root->Find(button) : nullptr;
}

} // namespace

testing::AssertionResult PilotTest::FlyLevel()
{
    // Run and result are held from the start, so the summary below still describes this level if
    // the model has changed by then.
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
    // Looks once in 30 frames, which gives a popup time to react before it is tapped again.
    if (Clock::Frame() % 30 == 0)
        AttendToShop();
}

bool PilotTest::AttendToShop()
{
    // With every slot taken, a card asks for one more: the player declines, and leaves the shop without a card.
    if (IsOpen(PopupType::GetMoreItem)) {
        if (const Ref<SceneObject> close = PopupButton("get-more-item", "panel/close")) {
            Driver::Tap(*close);
            // Without this the next look would tap a card again and bring back the same question,
            // without end.
            m_slotsFull = true;
        }
    } else if (IsOpen(PopupType::ShopIngame) && m_slotsFull) {
        if (const Ref<SceneObject> back = PopupButton("shop-ingame", "panel/back"))
            Driver::Tap(*back);
    } else if (const Ref<ShopItem> card = IsOpen(PopupType::ShopIngame) ? World::Find<ShopItem>() : nullptr) {
        Driver::Tap(card->Object());
    } else {
        return false;
    }
    // Also true when the popup's button has not loaded and nothing was tapped, so TapTheWayOn does
    // not go on to tap something else under an open shop.
    return true;
}

testing::AssertionResult PilotTest::PlayOn(const std::shared_ptr<GameInfo>& finished)
{
    const bool started = StepUntil(
        [&] {
            if (Clock::Frame() % 15 == 0)
                TapTheWayOn();
            // Live input alone is not enough, as the finished level may still have it; the run
            // must be a different one too. With a null argument, any run will do.
            return GetDriver().InputLive() && MainModel::gameInfo != finished;
        },
        kLongestWayOn);
    if (started)
        return testing::AssertionSuccess();
    const std::string picture = testing::TempDir() + "stuck-on-the-way.png";
    Shot(picture);
    return testing::AssertionFailure() << "no way on from " << (finished ? finished->levelPath : "") << ": "
                                       << ToJson(GetDriver().State()) << "; see " << picture;
}

void PilotTest::TapTheWayOn()
{
    if (AttendToShop()) {
        Step(3);
        return;
    }
    if (IsOpen(PopupType::WorldLevel)) {
        const auto isLoop = [](const Ref<Label>& label) { return label->Text() == "The Loop"; };
        // Once seen it stays true, and the labels are not searched again.
        sawTheLoop = sawTheLoop || std::ranges::any_of(World::FindAll<Label>(), isLoop);
        TapIfShown("detail/play");
        return;
    }
    // A target the game points at goes before the closing buttons.
    if (const Ref<TouchTarget> pointed = PointedAt()) {
        Tap(pointed->Object());
        return;
    }
    // At most one button is tapped for each call, because a tap can change what is on the screen;
    // the next call looks afresh.
    for (const char* closer : {"close", "back", "no-thanks"})
        if (TapIfShown(closer))
            return;
    TapIfShown(byWorldSelection ? "button-world" : "button-play");
}

bool PilotTest::TapIfShown(std::string_view path)
{
    // The path is a name, or a parent and a name: "detail/play" matches a target called play
    // directly under detail, and "close" one under any parent. With a second slash the rest would
    // count as the name.
    const size_t slash = path.find('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (const Ref<TouchTarget>& button : ReachableTargets()) {
        const Ref<SceneObject> parent = button->Object().Parent();
        if (button->Object().Name() != name ||
            (slash != std::string_view::npos && (!parent || parent->Name() != path.substr(0, slash))))
            continue;
        Tap(button->Object());
        return true;
    }
    return false;
}

} // namespace kivra
