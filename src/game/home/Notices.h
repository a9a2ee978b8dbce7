#pragma once

#include "engine/ui/Label.h"

namespace kivra {

/// A short notice. Its template floats it up and removes it.
class NotiText final : public Component {
public:
    static void Describe(Schema<NotiText>& schema);

    void ChangeText(std::string text) { m_text->SetText(std::move(text)); }

private:
    Ref<Label> m_text;
};

/// Swaps a popup's Yes and No buttons when the remote switch asks for it.
class NotiConfig final : public Component {
public:
    static void Describe(Schema<NotiConfig>& schema);

private:
    void OnStart() override;

    Ref<SceneObject> yesButton;
    Ref<SceneObject> noButton;
};

} // namespace kivra
