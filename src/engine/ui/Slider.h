#pragma once

#include "engine/ui/Image.h"

namespace kivra {

/// A bar that shows a value between 0 and `maxValue`.
class Slider final : public Component {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return m_value; }
    /// Clamped.
    void SetValue(float value);
    float MaxValue() const { return m_maxValue; }
    void SetMaxValue(float maxValue);

private:
    void OnCreate() override { SetValue(m_value); }

    float m_value = 1;
    float m_maxValue = 1;
    Ref<Image> m_fill;
};

} // namespace kivra
