#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class Image;
class Label;

/// The timer of a weapon that is being tried. When it runs out, the player's own weapon comes back.
class WeaponIcon final : public Component {
public:
    static void Describe(Schema<WeaponIcon>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTryWeapon();
    void UpdateAllowedTime();
    void Begin();
    void Show(bool show);
    Routine ICountDown();

    Ref<Image> icon;
    Ref<Image> wpIcon;
    Ref<Image> mask;
    Ref<SceneObject> countDown;
    Ref<Label> timerCountDown;

    Vec3 iconPos;
    RoutineHandle countdown;
};

} // namespace kivra
