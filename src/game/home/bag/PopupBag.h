#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class NotiText;
class Skeleton;
class StatBarUI;
class UiRect;

/// The bag: the hero between its skins and weapons and its items, under its two totals.
class PopupBag final : public Component {
public:
    static void Describe(Schema<PopupBag>& schema);

    /// Each shows its own try button, if there is something to try, and hides the other.
    void DisplayTrySkinButton();
    void DisplayTryWeaponButton();

    /// The bag begins to close.
    inline static Event<> closePopupBag{"closePopupBag"};
    /// It has slid out.
    inline static Event<> openMainMenuEvent{"openMainMenuEvent"};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnChangeSkin(const std::string& skinName);
    void OnChangeWeapon(const std::string& weaponName);
    void OnDisplayNoti(int id);
    void TrySkinOnClick();
    void TryWeaponOnClick();
    void TrySkinAction();
    void TryWeaponAction();
    Routine BackOnClick();
    void ShowPreview();

    Ref<Skeleton> m_preview;
    Ref<NotiText> m_notiText;
    Ref<SceneObject> panelTranform;
    Ref<SceneObject> buttonTrySkin;
    Ref<SceneObject> buttonTryWeapon;
    Ref<UiRect> skinAndWeaponUI;
    Ref<UiRect> userItemUI;
    Ref<StatBarUI> atkBarUI;
    Ref<StatBarUI> hpBarUI;
    Ref<UiRect> backBtn;

    /// What the preview shows.
    std::string currentSkin;
    std::string currentWeapon;
    bool m_closing = false;
};

} // namespace kivra
