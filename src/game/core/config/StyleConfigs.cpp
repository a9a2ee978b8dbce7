/*
 * Registers two assets with the engine, lists the fields that their schemas expose, and answers
 * lookups by skin ID. Both queries go through the same search of `uniqueSkins`, so an empty list
 * makes every skin an ordinary one.
 */
#include "game/core/config/StyleConfigs.h"

#include "engine/render/Picture.h"
#include "game/core/config/FindFirst.h"

namespace kivra {

REGISTER_ASSET(CutsceneButtonStyleConfig);
REGISTER_ASSET(UniqueSkinConfig);

void ButtonStyle::Describe(Schema<ButtonStyle>& schema)
{
    FIELD(buttonOkSprite);
    FIELD(processSprite);
    FIELD(color);
}

void CutsceneButtonStyleConfig::Describe(Schema<CutsceneButtonStyleConfig>& schema)
{
    FIELD(styles);
}

void UniqueSkin::Describe(Schema<UniqueSkin>& schema)
{
    FIELD(skinID);
    FIELD(skill);
    FIELD(condition);
    FIELD(isSpecial);
}

void UniqueSkinConfig::Describe(Schema<UniqueSkinConfig>& schema)
{
    FIELD(uniqueSkins);
    FIELD(skillDisplays);
}

const UniqueSkin* UniqueSkinConfig::GetUniqueSkin(std::string_view skinID) const
{
    return FindFirst(uniqueSkins, &UniqueSkin::skinID, skinID);
}

bool UniqueSkinConfig::SkinContainSkill(std::string_view skinID, const BoosterType& booster) const
{
    const UniqueSkin* skin = GetUniqueSkin(skinID);
    // The null test comes first, so an unknown skin gives false and `skill` is never read from it.
    return skin && std::ranges::count(skin->skill, booster) > 0;
}

} // namespace kivra
