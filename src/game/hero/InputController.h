/*
 * Declares static events through which key and pointer input reaches listeners that hold no
 * reference to this component. The pointer exit handlers and the jump enter handler only record
 * held state in flags and raise nothing themselves. Beside the input, the component keeps
 * per-skill cooldown and running flags and the buttons that belong to them.
 */
#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "game/core/Kinds.h"

namespace kivra {

class Image;
class Label;
class Skeleton;

/// The on-screen controls and their keys. It turns presses into actions that anyone may listen to.
class InputController final : public Component {
public:
    static void Describe(Schema<InputController>& schema);

    /// These two and `releaseMove` are raised in every frame.
    inline static Event<> leftAction;
    inline static Event<> rightAction;
    inline static Event<> jumpAction;
    inline static Event<> fightAction;
    // KVPlayerController answers this by letting a straining weapon strike, so holding and letting
    // go of the fight control are two separate events.
    inline static Event<> fightExitAction;
    inline static Event<> dashAction;
    inline static Event<> releaseMove;
    inline static Event<> propelSkillAction;
    inline static Event<> rollingSkillAction;
    // The hero's listener only clears `continueRolling`; it does not change the state itself.
    inline static Event<> cancelRollingSkillAction;
    inline static Event<> kickAction;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;

    void ReadDirectionsAndJump();
    void ReadActionKeys();
    void ClearHeld();

    void OnLeftPointerEnter();
    void OnRightPointerEnter();
    void OnLeftPointerExit() { m_leftEnter = false; }
    void OnRightPointerExit() { m_rightEnter = false; }
    void OnJumpPointerEnter() { m_jumpEnter = true; }
    void OnJumpPointerExit() { m_jumpEnter = false; }
    void FightOnclick();
    void FightEnter();
    void FightExit();
    void DashOnClick();
    void PropelSkillOnClick();
    void RollingSkillOnClick();

    void Stop();
    void Resume();
    void OnReadyPlay();
    void OnActive(bool active);
    void OnActivateTutorial(InputTutorialType type, InputTutorialTarget target, bool toActive);
    void OnActivePropelSkill(bool active) { m_buttonPropel->SetActive(active); }
    void OnActiveRollingSkill(bool active);
    void OnEndRolling(bool rolling);
    void OnEndPropel() { isPropel = false; }
    void OnEquipWeapon(const std::string& skin);
    void OnAnimationGetSkill(ItemType type, Vec3 position);
    // Quitting counts as a cancelled roll, so the hero is not left rolling on a held control.
    void OnQuit() { cancelRollingSkillAction.Raise(); }
    void ShowRolling(bool rolling);
    void ResetSkills();
    // The pointer to member tells the routine which cooldown flag it works on, so propel and
    // rolling can share it.
    Routine ICooldown(float seconds, Ref<Image> mask, Ref<Label> text, bool InputController::*cooling);

    Ref<SceneObject> m_buttonJump;
    Ref<SceneObject> m_buttonFight;
    Ref<SceneObject> m_buttonDash;
    Ref<SceneObject> m_buttonPropel;
    Ref<SceneObject> m_buttonRolling;
    Ref<Skeleton> m_tutorialHand;
    /// Copied for the icon that flies from a won card to its button.
    Ref<Image> iconAni;
    Ref<Image> fightImage;
    PictureRef handSprite;
    PictureRef weaponSprite;
    PictureRef m_propelSprite;
    Ref<Image> m_propelMask;
    Ref<Label> m_propelText;
    PictureRef m_rollingSprite;
    Ref<Image> m_rollingMask;
    Ref<Label> m_rollingText;
    Ref<Image> rollingActiveImage;
    float timeCooldownPropel = 3;
    float timeCooldownRolling = 5;

    // Starts out true, so the controls count as stopped from construction.
    bool m_stop = true;
    bool m_leftEnter = false;
    bool m_rightEnter = false;
    bool m_jumpEnter = false;
    bool m_fightEnter = false;
    // Cooling down and running are kept apart for each skill: OnEndPropel clears `isPropel` and
    // leaves this flag alone.
    bool isCooldownPropel = false;
    bool isPropel = false;
    bool isCooldownRolling = false;
    bool isRolling = false;
    // One handle per skill, so either cooldown can be stopped without touching the other.
    RoutineHandle propelTimer;
    RoutineHandle rollingTimer;
};

} // namespace kivra
