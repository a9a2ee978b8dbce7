#pragma once

#include "engine/ui/InputField.h"

namespace kivra {

/// The developers' hidden panel: any level, coins, hearts, and all that shards unlock.
class PopupCheat final : public Component {
public:
    static void Describe(Schema<PopupCheat>& schema);

private:
    void OkOnclick();
    void GoldOkOnClick();
    void GetAllSkinWeaponOnClick();
    void CloseOnlick() { Object().SetActive(false); }

    Ref<InputField> m_inputLevel, m_inputWorld, m_inputGold;
    /// Typed as the level, it also gives hearts.
    std::string m_heartCode;
};

} // namespace kivra
