#pragma once

#include "engine/scene/Schema.h"
#include "game/core/Kinds.h"

namespace kivra {

class Picture;

/// A look of the cutscene board's button and countdown bar.
struct ButtonStyle {
    static void Describe(Schema<ButtonStyle>& schema);

    std::shared_ptr<Picture> buttonOkSprite;
    std::shared_ptr<Picture> processSprite;
    Color color;
};

/// The looks among which a remote value chooses.
class CutsceneButtonStyleConfig final : public Asset {
public:
    static void Describe(Schema<CutsceneButtonStyleConfig>& schema);

    std::vector<ButtonStyle> styles;
};

/// A skin with boosters built in.
struct UniqueSkin {
    static void Describe(Schema<UniqueSkin>& schema);

    std::string skinID;
    std::vector<BoosterType> skill;
    int condition = 5;
    bool isSpecial = false;
};

/// The template of the effect that shows a built-in booster.
using SkillDisplay = Ref<SceneObject>;

/// The skins with boosters built in. The game ships none.
class UniqueSkinConfig final : public Asset {
public:
    static void Describe(Schema<UniqueSkinConfig>& schema);

    const UniqueSkin* GetUniqueSkin(std::string_view skinID) const;
    bool IsUniqueSkin(std::string_view skinID) const { return GetUniqueSkin(skinID) != nullptr; }
    bool SkinContainSkill(std::string_view skinID, const BoosterType& booster) const;

    std::vector<UniqueSkin> uniqueSkins;
    std::vector<SkillDisplay> skillDisplays;
};

} // namespace kivra
