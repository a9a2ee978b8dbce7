#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace kivra {

/// A button that starts one level; a world's last is played as a boss run.
class SingleButton final : public Component {
public:
    static void Describe(Schema<SingleButton>& schema);

    void ChangeLevelText(std::string text) { textMeshProUGUI->SetText(std::move(text)); }
    void SetWorldAndLevel(int newWorld, int newLevel);

private:
    void OnCreate() override;
    void OnClick();

    Ref<Button> button;
    Ref<Label> textMeshProUGUI;
    int world = 0;
    int level = 0;
};

/// A row with a button for each level of the frontier world.
class ButtonManager final : public Component {
public:
    static void Describe(Schema<ButtonManager>& schema);

private:
    void OnStart() override;

    std::vector<Ref<SingleButton>> listButton;
};

} // namespace kivra
