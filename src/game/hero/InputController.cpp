/*
 * Turns touch buttons and keys into actions that the hero listens to. Pointer handlers and keys
 * set the same held flags, and each frame raises the move and jump actions from them, while fight,
 * dash and skills are raised at the press. m_stop closes the controls without hiding them, and
 * game events stop, resume, show or hide the whole panel. The two skills also keep a cooldown
 * each, shown by a mask and a text, and neither can start while the other is running.
 */
#include "game/hero/InputController.h"

#include "device/Device.h"
#include "engine/animation/Skeleton.h"
#include "engine/saves/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"
#include "engine/window/Input.h"
#include "game/core/GameConstant.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/hubs/MainController.h"
#include "game/hero/KVPlayerStats.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {
namespace {

constexpr Vec2 kAboveBanner{0, 70};
constexpr float kFlyInTime = 0.5f;
constexpr float kFlyInScale = 0.5f;
constexpr const char* kTestKey = "key-test";

/// A phone may lose the end of a touch, so there nothing counts as held without a finger on the screen.
bool HoldsCount()
{
    const Platform& platform = Device::Get().platform;
    // Elsewhere the flags count with no finger down, which is what lets a held arrow key move the
    // hero, since it sets the same flags as a button.
    return !Input::Fingers().empty() || !(platform.IsAndroid() || platform.Name() == "iPhone");
}

bool HeroIs(KVPlayerState state)
{
    // With no hero in the world the answer is no, so a skill pressed then is not taken as running.
    const Ref<KVPlayerStats> hero = World::Find<KVPlayerStats>();
    return hero && hero->fsm.Is(state);
}

} // namespace

REGISTER_COMPONENT(InputController);

void InputController::Describe(Schema<InputController>& schema)
{
    REQUIRED(m_buttonJump);
    REQUIRED(m_buttonFight);
    REQUIRED(m_buttonDash);
    REQUIRED(m_buttonPropel);
    REQUIRED(m_buttonRolling);
    REQUIRED(m_tutorialHand);
    REQUIRED(iconAni);
    REQUIRED(fightImage);
    REQUIRED(handSprite);
    REQUIRED(weaponSprite);
    REQUIRED(m_propelSprite);
    REQUIRED(m_propelMask);
    REQUIRED(m_propelText);
    REQUIRED(m_rollingSprite);
    REQUIRED(m_rollingMask);
    REQUIRED(m_rollingText);
    REQUIRED(rollingActiveImage);
    FIELD(timeCooldownPropel);
    FIELD(timeCooldownRolling);

    MESSAGE(OnLeftPointerEnter);
    MESSAGE(OnLeftPointerExit);
    MESSAGE(OnRightPointerEnter);
    MESSAGE(OnRightPointerExit);
    MESSAGE(OnJumpPointerEnter);
    MESSAGE(OnJumpPointerExit);
    MESSAGE(FightOnclick);
    MESSAGE(FightEnter);
    MESSAGE(FightExit);
    MESSAGE(DashOnClick);
    MESSAGE(PropelSkillOnClick);
    MESSAGE(RollingSkillOnClick);
}

void InputController::OnCreate()
{
    Listen(GameController::stopPlayerEvent, &InputController::Stop);
    Listen(GameController::resumePlayerEvent, &InputController::Resume);
    Listen(GameController::readyPlayEvent, &InputController::OnReadyPlay);
    Listen(GameController::activeInputEvent, &InputController::OnActive);
    Listen(GameController::activateInputTutorialEvent, &InputController::OnActivateTutorial);
    Listen(GameController::activePropelSkillEvent, &InputController::OnActivePropelSkill);
    Listen(GameController::activeRollingSkillEvent, &InputController::OnActiveRollingSkill);
    Listen(GameController::rollingEvent, &InputController::OnEndRolling);
    Listen(GameController::endPropelEvent, &InputController::OnEndPropel);
    Listen(GameController::animationGetSkillEvent, &InputController::OnAnimationGetSkill);
    Listen(GameController::quitEvent, &InputController::OnQuit);
    Listen(MainController::equipWeaponEvent, &InputController::OnEquipWeapon);
    m_propelText->Object().SetActive(false);
    m_rollingText->Object().SetActive(false);
    // The listeners have to be in place first: OnReadyPlay and OnActive are what switch the object
    // on again.
    Object().SetActive(false);
}

void InputController::OnEnable()
{
    // A flag left from before the panel was hidden would move the hero with no finger on the
    // button.
    ClearHeld();
    m_buttonFight->SetActive(true);
}

void InputController::OnStart()
{
    // The saved value is read here and not again, so this controller does not show the button by
    // itself if the value changes later.
    m_buttonDash->SetActive(Preferences::GetInt("first-boss-killed") != 0);
    if (RemoteConfig::useBannerAdaptive)
        Get<UiRect>()->SetAnchoredPosition(kAboveBanner);
}

void InputController::OnApplicationPause(bool paused)
{
    // Flags are dropped both on leaving and on coming back, because a finger may be lifted while
    // the application is away.
    ClearHeld();
    if (paused)
        Layout::Rebuild(Object());
}

void InputController::OnFrame()
{
    if (m_stop)
        return;
    ReadDirectionsAndJump();
    ReadActionKeys();
}

void InputController::ReadDirectionsAndJump()
{
    // Held rather than pressed: an arrow may have gone down before control began or came back.
    if (Input::IsHeld(Key::Left) && !m_leftEnter)
        OnLeftPointerEnter();
    if (Input::IsHeld(Key::Right) && !m_rightEnter)
        OnRightPointerEnter();
    if (Input::WasReleased(Key::Left))
        OnLeftPointerExit();
    if (Input::WasReleased(Key::Right))
        OnRightPointerExit();

    // The keys have been read above, so an arrow pressed in this frame already moves the hero in
    // it. If both directions are held, left wins.
    const bool holdsCount = HoldsCount();
    if (holdsCount && m_leftEnter)
        leftAction.Raise();
    else if (holdsCount && m_rightEnter)
        rightAction.Raise();
    if ((holdsCount && m_jumpEnter) || Input::WasPressed(Key::Space) || Input::WasPressed(Key::Up)) {
        // One touch gives one jump: the flag is used up here, and holding the button does not
        // repeat it.
        m_jumpEnter = false;
        jumpAction.Raise();
    }
    // Raised on every frame without a direction, not just on the one where a button is let go.
    if (!m_leftEnter && !m_rightEnter)
        releaseMove.Raise();
}

void InputController::ReadActionKeys()
{
    if (Input::WasPressed(Key::O))
        GameController::DoTrigger(kTestKey, true, nullptr);
    if (Input::WasPressed(Key::P))
        GameController::DoTrigger(kTestKey, false, nullptr);
    // The key goes through the same handlers as the button, so pressing both at once still counts
    // as one press.
    if (Input::WasPressed(Key::S))
        FightEnter();
    if (Input::WasReleased(Key::S))
        FightExit();
    if (Input::WasPressed(Key::A))
        PropelSkillOnClick();
    if (Input::WasPressed(Key::D))
        RollingSkillOnClick();
}

void InputController::ClearHeld()
{
    m_leftEnter = m_rightEnter = m_jumpEnter = false;
    // The real release will go unseen, and a charge would hold the hero in place.
    if (std::exchange(m_fightEnter, false))
        fightExitAction.Raise();
}

void InputController::OnLeftPointerEnter()
{
    m_leftEnter = true;
    // During a roll the press is passed on at once, without waiting for the next frame's reading.
    if (isRolling)
        leftAction.Raise();
}

void InputController::OnRightPointerEnter()
{
    m_rightEnter = true;
    if (isRolling)
        rightAction.Raise();
}

void InputController::FightOnclick()
{
    // A click is complete in itself and leaves m_fightEnter alone, so no fightExitAction follows
    // from it.
    if (!m_stop)
        fightAction.Raise();
}

void InputController::FightEnter()
{
    // The exchange lets a press through once until it is released.
    if (!m_stop && !std::exchange(m_fightEnter, true))
        fightAction.Raise();
}

void InputController::FightExit()
{
    // A release whose press was never counted, or was already ended by ClearHeld, raises nothing.
    if (!m_stop && std::exchange(m_fightEnter, false))
        fightExitAction.Raise();
}

void InputController::DashOnClick()
{
    if (!m_stop)
        dashAction.Raise();
}

void InputController::PropelSkillOnClick()
{
    if (m_stop || isCooldownPropel || isRolling || KVGameModel::isHurting)
        return;
    // Set before the action is raised, so a second press that arrives while listeners run is
    // refused.
    isCooldownPropel = true;
    propelSkillAction.Raise();
    // The action returns nothing, so the hero's state is asked afterwards to learn whether the
    // skill really began.
    isPropel = HeroIs(KVPlayerState::Propel);
    // This cooldown runs from the press, whereas the one for rolling begins when the roll ends.
    propelTimer = Run(ICooldown(timeCooldownPropel, m_propelMask, m_propelText, &InputController::isCooldownPropel));
}

void InputController::RollingSkillOnClick()
{
    // A press during a roll cancels it. This stands before the check of m_stop because ResetSkills
    // and OnActiveRollingSkill use the same path, and the controls may be stopped by then.
    if (isRolling)
        return cancelRollingSkillAction.Raise();
    if (m_stop || isCooldownRolling || isPropel || KVGameModel::isHurting)
        return;
    rollingSkillAction.Raise();
    ShowRolling(HeroIs(KVPlayerState::Rolling));
}

void InputController::ShowRolling(bool rolling)
{
    isRolling = rolling;
    rollingActiveImage->Object().SetActive(rolling);
}

void InputController::OnEndRolling(bool rolling)
{
    // The event also reports the start of a roll, which must not begin the cooldown.
    if (rolling)
        return;
    ShowRolling(false);
    isCooldownRolling = true;
    rollingTimer =
        Run(ICooldown(timeCooldownRolling, m_rollingMask, m_rollingText, &InputController::isCooldownRolling));
}

Routine InputController::ICooldown(float seconds, Ref<Image> mask, Ref<Label> text, bool InputController::*cooling)
{
    // A reduction of 100 percent makes the length 0, so the loop and its division are skipped and
    // the skill is ready at once.
    const float length = seconds * (1 - BuffManager::reduceCooldownPercent / 100);
    for (float timer = length; timer > 0;) {
        co_await EndOfFrame();
        timer -= Clock::Delta();
        // Whole seconds are cut off, not rounded: 3.7 shows as 3, and 0.64 as 0.6.
        text->SetText(timer < 1 ? fmt::format("{:.1f}", timer) : std::to_string(TruncateToInt(timer)));
        // With a length of 8 and 2 seconds left, the mask is a quarter full. The last pass may
        // take the timer below 0, where Clamp01 keeps the mask empty.
        mask->fillAmount = Clamp01(timer / length);
    }
    // The pointer to the flag lets one routine serve both skills. A routine that is stopped early
    // never gets here, so ResetSkills clears the flags itself.
    this->*cooling = false;
    text->SetText("");
}

void InputController::ResetSkills()
{
    // The roll is cancelled first, since its end may come back through OnEndRolling and start a
    // cooldown. The timers stopped below then include that one.
    if (isRolling)
        RollingSkillOnClick();
    ShowRolling(false);
    rollingTimer.Stop();
    propelTimer.Stop();
    isCooldownRolling = isCooldownPropel = isPropel = false;
    m_rollingMask->fillAmount = m_propelMask->fillAmount = 0;
    m_rollingText->SetText("");
    m_propelText->SetText("");
}

void InputController::Stop()
{
    m_stop = true;
    // ClearHeld raises the end of a held fight itself, because FightExit does nothing once m_stop
    // is set.
    ClearHeld();
}

void InputController::Resume()
{
    m_stop = false;
    // Buttons touched during the stop may have set flags, and those must not act now.
    ClearHeld();
}

void InputController::OnReadyPlay()
{
    m_stop = false;
    Object().SetActive(true);
}

void InputController::OnActive(bool active)
{
    m_stop = !active;
    Object().SetActive(active);
    // Cooldowns are wiped both when the panel is shown and when it is hidden, which OnReadyPlay
    // does not do.
    ResetSkills();
}

void InputController::OnActiveRollingSkill(bool active)
{
    m_buttonRolling->SetActive(active);
    // The button that would end the roll has just gone, so the roll is ended here.
    if (!active && isRolling)
        RollingSkillOnClick();
}

void InputController::OnEquipWeapon(const std::string& skin)
{
    fightImage->picture = skin == GameConstant::DEFAULT_WEAPON ? handSprite : weaponSprite;
}

void InputController::OnActivateTutorial(InputTutorialType type, InputTutorialTarget target, bool toActive)
{
    if (!Object().Active())
        return;
    SceneObject& hand = m_tutorialHand->Object();
    // A request for any other target hides the hand, even if it asks for something to be shown.
    hand.SetActive(toActive && target == InputTutorialTarget::Fight);
    if (!hand.ActiveSelf())
        return;
    m_tutorialHand->Loop(type == InputTutorialType::Click ? "click1" : "click3");
    hand.SetPosition(m_buttonFight->Position());
}

void InputController::OnAnimationGetSkill(ItemType type, Vec3 position)
{
    if (type != ItemType::PropelSkill && type != ItemType::RollSkill)
        return;
    const bool propel = type == ItemType::PropelSkill;
    const Ref<SceneObject> button = propel ? m_buttonPropel : m_buttonRolling;
    const Ref<Image> icon = Instantiate(iconAni, position, Parent());
    icon->picture = propel ? m_propelSprite : m_rollingSprite;
    icon->Object().SetLocalScale(kFlyInScale);
    // The button stays hidden until the icon lands in its place, so the two are not seen together.
    button->SetActive(false);

    // The callback below runs after this method has returned, so it holds its own copies of the
    // button and the flying object.
    const Ref<SceneObject> flyer = icon->Object();
    Tween::Scale(flyer, 1, kFlyInTime);
    // Moving and growing take the same time, so the icon reaches full size just as it arrives.
    Tween::Move(flyer, (propel ? m_propelMask : m_rollingMask)->Position(), kFlyInTime).OnComplete(Guard([=] {
        button->SetActive(true);
        flyer->Destroy();
    }));
}

} // namespace kivra
