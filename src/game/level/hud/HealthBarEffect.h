#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace kivra {

/// A hit-point bar that counts up by one upgrade.
class HealthBarEffect final : public Component {
public:
    static void Describe(Schema<HealthBarEffect>& schema);

    void HealthBarAnimation(Vec3 healthBarPos, Callback action);

private:
    Ref<Label> currentText;
    Ref<Label> maxText;
    Ref<Label> textEff;
    Ref<Image> bar;

    int m_currentHp = 0;
    int m_maxHp = 0;
};

} // namespace kivra
