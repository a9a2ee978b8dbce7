#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class Label;

/// A text in the world that removes itself after a moment.
class DamageDisplay final : public Component {
public:
    static void Describe(Schema<DamageDisplay>& schema);

    void DisplayText(std::string text);
    void SetDamageText(int damage) { DisplayText(std::to_string(damage)); }
    /// "+n", in green.
    void DisplayHealthText(int health);
    void CriticalColor();
    void SetColor(Color color);
    /// Counts only before its first frame.
    void SetTimeDestroy(float seconds) { timeDestroy = seconds; }

    float timeDestroy = 0.5f;

private:
    void OnStart() override { Object().Destroy(timeDestroy); }

    Ref<Label> m_text;
};

/// The number that pops out of whatever is hit, drifts up and fades.
class FloatingNumber final : public Component {
public:
    static void Describe(Schema<FloatingNumber>& schema);

    void Show(int number);

private:
    Ref<Label> m_text;
    float m_lifetime = 0.7f;
    float m_rise = 1.3f;
};

} // namespace kivra
