#include "game/combat/DamageDisplay.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace kivra {
namespace {

constexpr Color kHealColor{0, 1, 0, 1};
constexpr Color kCriticalColor{1, 0, 0, 1};
/// The one font has no bolder face: a heavier outline stands for it.
constexpr float kBoldOutline = 0.14f;
constexpr float kPopTime = 0.18f;
constexpr float kLongestDrift = 0.6f;

} // namespace

REGISTER_COMPONENT(DamageDisplay);
REGISTER_COMPONENT(FloatingNumber);

void DamageDisplay::Describe(Schema<DamageDisplay>& schema)
{
    REQUIRED(m_text);
    FIELD(timeDestroy);
}

void DamageDisplay::DisplayText(std::string text)
{
    m_text->SetText(std::move(text));
}

void DamageDisplay::DisplayHealthText(int health)
{
    DisplayText("+" + std::to_string(health));
    SetColor(kHealColor);
}

void DamageDisplay::CriticalColor()
{
    SetColor(kCriticalColor);
    m_text->outline = kBoldOutline;
}

void DamageDisplay::SetColor(Color color)
{
    m_text->color = color;
}

void FloatingNumber::Describe(Schema<FloatingNumber>& schema)
{
    REQUIRED(m_text);
    FIELD(m_lifetime);
    FIELD(m_rise);
}

void FloatingNumber::Show(int number)
{
    m_text->SetText(number);
    // Numbers that follow each other drift apart, without drawing on the game's random stream.
    const float drift = RandomStream(Clock::Frame()).Range(-kLongestDrift, kLongestDrift);
    Tween::Move(Object(), Position() + Vec2(drift, m_rise), m_lifetime).Ease(Ease::OutCubic);
    Object().SetLocalScale(0);
    Tween::Scale(Object(), 1, kPopTime).Ease(Ease::OutBack);
    Tween::Fade(m_text, 0, m_lifetime / 3).Delay(m_lifetime * 2 / 3);
    Object().Destroy(m_lifetime);
}

} // namespace kivra
