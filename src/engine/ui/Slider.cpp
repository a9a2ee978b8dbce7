/*
 * Keeps a value within 0 and a maximum and shows it as an image's fill.
 */
#include "engine/ui/Slider.h"

namespace kivra {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Schema<Slider>& schema)
{
    schema.Base<Component>();
    schema.Field("value", &Slider::m_value);
    schema.Field("maxValue", &Slider::m_maxValue);
    schema.Required("fill", &Slider::m_fill);
}

void Slider::SetValue(float value)
{
    m_value = value > 0 ? std::min(value, m_maxValue) : 0;
    m_fill->fillAmount = InverseLerp(0, m_maxValue, m_value);
}

void Slider::SetMaxValue(float maxValue)
{
    m_maxValue = std::max(maxValue, 0.0f);
    // Clamps the value again: lowering the maximum to 50 turns 80 into 50.
    SetValue(m_value);
}

} // namespace kivra
