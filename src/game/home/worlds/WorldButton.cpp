/*
 * Builds the list of worlds and animates the step from a finished world to the next. InitWorldCard
 * fills worldButtonsList from OnCreate, and OnStart relies on that list to choose where to scroll.
 * If MainModel names a world whose pass has not been shown yet, PlayPassSequence stamps its card
 * and then unlocks the next one; otherwise the list just opens on the frontier or loop card. A
 * click on a card only passes its world to GameController.
 */
#include "game/home/worlds/WorldButton.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/missions/MissionManager.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

REGISTER_COMPONENT(WorldButton);
REGISTER_COMPONENT(WorldButtonManager);

namespace {

constexpr float kStampScale = 5;
constexpr float kStampTime = 0.3f;
constexpr Vec2 kPadlockLanding{-115, 60};
constexpr float kPadlockTilt = 16;
constexpr float kPadlockJumpHeight = -2;
constexpr float kPadlockTime = 0.5f;
/// From the top of the list to the middle of the card that it opens on.
constexpr float kSnapDepth = 310;
constexpr float kPassPause = 0.5f;

} // namespace

void WorldButton::Describe(Schema<WorldButton>& schema)
{
    FIELD(world);
    REQUIRED(image);
    REQUIRED(lockImage);
    REQUIRED(textMeshProUGUI);
    REQUIRED(passIcon);
    FIELD(passSound);
    REQUIRED(lockIcon);
    REQUIRED(animator);
    MESSAGE(OnClick);
}

void WorldButton::OnCreate()
{
    Listen(GameController::checkNotiRewardEvent, &WorldButton::OnCheckNoti);
}

void WorldButton::OnClick()
{
    GameController::SelectWorld(world);
}

void WorldButton::OnCheckNoti(int changedWorld)
{
    if (changedWorld == world)
        animator->Object().SetActive(MissionManager::instance->HasUnclaimedRewards(world));
}

void WorldButton::PlayPassAnimation()
{
    // On the canvas itself, where the list does not clip it.
    const Ref<SceneObject> stamp = Instantiate(passIcon, Object().GetInParents<Canvas>()->Object());
    stamp->SetActive(true);
    stamp->SetPosition(passIcon->Position());
    stamp->SetLocalScale(kStampScale);
    // Only the card's part is guarded. The stamp hangs from the canvas, outside the card, so its
    // Destroy has to run on its own account.
    const Callback land = Guard([this] {
        SoundManager::PlaySound(passSound);
        DisplayPassIcon();
    });
    Tween::Scale(stamp, 1, kStampTime).OnComplete([stamp, land] {
        land();
        stamp->Destroy();
    });
}

void WorldButton::PlayUnlockAnimation()
{
    const Ref<SceneObject> padlock = lockIcon->Object();
    // The landing point and the jump height are given in the parent's space. Both are turned into
    // world units, so that the jump keeps its proportions at other canvas scales.
    const SceneObject& holder = *padlock->Parent();
    Tween::Rotate(padlock, kPadlockTilt, kPadlockTime);
    Tween::Jump(padlock, holder.ToWorld(kPadlockLanding), kPadlockJumpHeight * holder.WorldScale().y, kPadlockTime)
        .OnComplete([this] { Tween::Fade(lockIcon, 0, kPadlockTime).OnComplete([this] { SetLockImage(false); }); });
}

void WorldButtonManager::Describe(Schema<WorldButtonManager>& schema)
{
    REQUIRED(content);
    schema.Required("template", &WorldButtonManager::m_template);
    REQUIRED(contentPanel);
    REQUIRED(scrollRect);
    FIELD(m_loopLevel);
}

void WorldButtonManager::InitWorldCard()
{
    const int count = MissionManager::instance->GetQuantityWorldHasMission();
    // Comes before the loop, which indexes worldPassed up to count - 1.
    MainModel::PadWorldLists(count);
    for (int world = 0; world < count; ++world) {
        const WorldMission& record = MissionManager::instance->worldMissions()[world];
        const Ref<WorldButton> card = Instantiate(m_template, content);
        card->SetWorld(world);
        card->SetSprite(record.frame);
        card->SetName(record.name);
        card->SetLockImage(ConfigLoader::worldLevel() < world);
        if (MainModel::worldPassed[world] == 1)
            card->DisplayPassIcon();
        card->Object().SetActive(true);
        worldButtonsList.push_back(card);
    }
    if (ConfigLoader::worldLevel() >= count && m_loopLevel) {
        m_loopLevel->SetName("The Loop");
        // The loop card carries the frontier itself, which is at or past the mission count here;
        // WorldDetail recognises the loop by that.
        m_loopLevel->SetWorld(ConfigLoader::worldLevel());
        m_loopLevel->SetLockImage(false);
        m_loopLevel->Object().SetActive(true);
        m_loopLevel->Object().SetAsLastSibling();
        worldButtonsList.push_back(m_loopLevel);
    }
}

void WorldButtonManager::OnStart()
{
    worldPassed = MainModel::worldHasPassAnimation;
    const int count = MissionManager::instance->GetQuantityWorldHasMission();
    const int frontier = ConfigLoader::worldLevel();
    // The range checks come before the lookup in MainModel::worldPassed, since worldPassed is -1
    // when no pass is waiting to be shown.
    if (frontier < count && worldPassed >= 0 && worldPassed < count && MainModel::worldPassed[worldPassed] == 0) {
        SnapTo(*worldButtonsList[worldPassed]);
        Run(PlayPassSequence());
        return;
    }
    const int lastWorld = static_cast<int>(ConfigLoader::worlds().size()) - 1;
    const Ref<WorldButton> card =
        frontier < count ? worldButtonsList.at(std::min(lastWorld, frontier)) : worldButtonsList.back();
    After(NextFrame(), [this, card] { SnapTo(*card); });
}

void WorldButtonManager::SnapTo(const WorldButton& target)
{
    // Rebuilt first so that the card's local position is current. A card at y -900 then puts the
    // panel at 900 - 310 = 590.
    Layout::Rebuild(scrollRect->Object());
    contentPanel->SetAnchoredPosition({0, -target.Object().LocalPosition().y - kSnapDepth});
}

Routine WorldButtonManager::PlayPassSequence()
{
    const Ref<WorldButton> next =
        worldPassed + 1 < std::ssize(worldButtonsList) ? worldButtonsList[worldPassed + 1] : nullptr;
    // InitWorldCard leaves this card open once the frontier has reached it. It is locked again so
    // that the animation has a padlock to remove.
    if (next)
        next->SetLockImage(true);
    // Saved before the first wait, so that leaving the screen halfway does not bring the animation
    // back next time.
    MainModel::worldPassed[worldPassed] = 1;
    MainModel::worldHasPassAnimation = -1;
    MainModel::SaveAllInfo();

    co_await Seconds(kPassPause);
    worldButtonsList[worldPassed]->PlayPassAnimation();
    // The stamp lands after 0.3 of these 0.5 seconds, so the padlock starts to move 0.2 seconds
    // later.
    co_await Seconds(kPassPause);
    if (next)
        next->PlayUnlockAnimation();
}

} // namespace kivra
