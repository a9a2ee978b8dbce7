/*
 * Edits one string from the keyboard while the field has focus, and writes it to a label every
 * frame. Focus is the frame number stored by OnPress; an empty value means none.
 */
#include "engine/ui/InputField.h"

namespace kivra {

REGISTER_COMPONENT(InputField);

void InputField::Describe(Schema<InputField>& schema)
{
    schema.Base<TouchTarget>();
    schema.Field("text", &InputField::m_text);
    schema.Field("placeholder", &InputField::m_placeholder);
    schema.Required("label", &InputField::m_label);
}

void InputField::OnFrame()
{
    constexpr float kPlaceholderAlpha = 0.45f;
    // The press that gives focus carries this frame's number, so it does not also take focus away.
    const bool tappedElsewhere =
        m_focusFrame != Clock::Frame() && std::ranges::any_of(Input::Fingers(), &Finger::pressed);
    if (tappedElsewhere || Input::WasPressed(Key::Return))
        m_focusFrame.reset();
    if (m_focusFrame)
        Edit();

    const bool hinting = m_text.empty() && !m_focusFrame;
    // The cursor bar goes into the label, never into the stored text.
    m_label->SetText(hinting ? m_placeholder : m_focusFrame ? m_text + "|" : m_text);
    m_label->color.a = hinting ? kPlaceholderAlpha : 1;
}

void InputField::Edit()
{
    m_text += Input::TypedText();
    if (!Input::WasPressed(Key::Backspace) || m_text.empty())
        return;
    // UTF-8 continuation bytes look like 10xxxxxx. For "é" (C3 A9) the loop drops A9 and the last
    // pop drops C3.
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (m_text.size() > 1 && continuesCharacter(m_text.back()))
        m_text.pop_back();
    m_text.pop_back();
}

} // namespace kivra
