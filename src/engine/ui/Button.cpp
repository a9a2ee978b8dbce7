#include "engine/ui/Button.h"

namespace kivra {

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(TouchEvents);

namespace {

constexpr float kPressedScale = 0.94f;
constexpr float kHoveredScale = 1.04f;

/// One press clicks one button, even if that uncovers another with the same key.
int& lastKeyClickFrame = PerWorld(-1);

} // namespace

void Button::Describe(Schema<Button>& schema)
{
    schema.Base<TouchTarget>();
    schema.Field("onClick", &Button::m_onClick);
    schema.Field("key", &Button::m_key);
    schema.Field("animated", &Button::m_animated);
    schema.Check(
        [](Button& button) { return button.m_key.empty() || Input::KeyNamed(button.m_key) ? "" : "unknown key"; });
}

float Button::DrawnScale() const
{
    if (!m_animated)
        return 1;
    if (m_held)
        return kPressedScale;
    return Touches::Hovered().Get() == this ? kHoveredScale : 1;
}

void Button::OnClick()
{
    m_onClick.Invoke();
    clicked.Raise();
}

void Button::OnFrame()
{
    if (m_key.empty() || !interactable || lastKeyClickFrame == Clock::Frame())
        return;
    const std::optional<Key> key = Input::KeyNamed(m_key);
    if (key && Input::WasPressed(*key) && Touches::Reaches(Object())) {
        lastKeyClickFrame = Clock::Frame();
        OnClick();
    }
}

void Toggle::Describe(Schema<Toggle>& schema)
{
    schema.Base<Button>();
    schema.Field("isOn", &Toggle::m_isOn);
    schema.Field("mark", &Toggle::m_mark);
    schema.Field("onChanged", &Toggle::m_onChanged);
}

void Toggle::SetOn(bool on)
{
    if (on == m_isOn)
        return;
    SetOnSilently(on);
    m_onChanged.Invoke(on);
    changed.Raise(on);
}

void Toggle::SetOnSilently(bool on)
{
    m_isOn = on;
    if (m_mark)
        m_mark->SetActive(on);
}

void Toggle::OnClick()
{
    SetOn(!m_isOn);
    Button::OnClick();
}

void TouchEvents::Describe(Schema<TouchEvents>& schema)
{
    schema.Base<TouchTarget>();
    schema.Field("onEnter", &TouchEvents::m_onEnter);
    schema.Field("onExit", &TouchEvents::m_onExit);
    schema.Field("onPress", &TouchEvents::m_onPress);
    schema.Field("onRelease", &TouchEvents::m_onRelease);
    schema.Field("onClick", &TouchEvents::m_onClick);
}

} // namespace kivra
