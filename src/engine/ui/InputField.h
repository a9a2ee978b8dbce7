#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Touches.h"

namespace kivra {

/// One line of typed text. A tap gives it the keyboard; Return or a tap elsewhere takes it away.
class InputField final : public TouchTarget {
public:
    static void Describe(Schema<InputField>& schema);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

private:
    void OnPress(Vec2) override { m_focusFrame = Clock::Frame(); }
    void OnDisable() override { m_focusFrame.reset(); }
    void OnFrame() override;
    void Edit();

    std::string m_text;
    std::string m_placeholder;
    Ref<Label> m_label;
    std::optional<int> m_focusFrame;
};

} // namespace kivra
