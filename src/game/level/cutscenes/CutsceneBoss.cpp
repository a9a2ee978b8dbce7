/*
 * Fills a boss's introduction card from one table, which pairs each boss with its picture, its
 * display name and whether the picture must be turned round. The same table registers the picture
 * fields, so a new boss needs a field, a row and an enum value in the matching place.
 */
#include "game/level/cutscenes/CutsceneBoss.h"

#include "engine/animation/Skeleton.h"
#include "engine/ui/Label.h"
#include "game/core/GameUtils.h"

namespace kivra {

constexpr Vec3 kTurnedAround{0, -179.4f, 0};

// The pointer to member lets a static row name a field of whichever card is being described or
// filled.
struct CutsceneBoss::Portrait {
    std::string_view field;
    Ref<SceneObject> CutsceneBoss::*picture;
    const char* name;
    bool turned;
};

REGISTER_COMPONENT(CutsceneBoss);

std::span<const CutsceneBoss::Portrait> CutsceneBoss::Portraits()
{
    // Rows are found by position, so their order must follow the enum: value 4 takes the fifth
    // row, "Kratos". A row inserted in the middle shifts all those after it.
    static constexpr Portrait portraits[] = {
        {"lord", &CutsceneBoss::lord, "Bone Lord", true},
        {"giantGolem", &CutsceneBoss::giantGolem, "Giant Golem", false},
        {"goldhorn", &CutsceneBoss::goldhorn, "Gold Horn", true},
        {"jungleGuardian", &CutsceneBoss::jungleGuardian, "Jungle Guardian", true},
        {"kratos", &CutsceneBoss::kratos, "Kratos", true},
        {"scarecrow", &CutsceneBoss::scarecrow, "Scarecrow", true},
        {"soulKeeper", &CutsceneBoss::soulKeeper, "Soul Keeper", true},
        {"kivra", &CutsceneBoss::kivra, "Kivra", false},
        {"stormQueen", &CutsceneBoss::stormQueen, "Storm Queen", false},
        {"yak", &CutsceneBoss::yak, "Yak", false},
        {"kingkong", &CutsceneBoss::kingkong, "King Kong", false},
    };
    return portraits;
}

void CutsceneBoss::Describe(Schema<CutsceneBoss>& schema)
{
    REQUIRED(spineTransform);
    REQUIRED(nameBossText);
    for (const Portrait& portrait : Portraits())
        schema.Required(portrait.field, portrait.picture);
}

void CutsceneBoss::CreateBossSpine(CutsceneBossType type)
{
    const auto index = static_cast<size_t>(type);
    // With eleven rows, a value of 11 or more leaves the card as it was.
    if (index >= Portraits().size())
        return;
    const Portrait& portrait = Portraits()[index];
    const Ref<SceneObject> picture = Instantiate(this->*portrait.picture, spineTransform);
    nameBossText->SetText(portrait.name);
    if (portrait.turned)
        picture->SetLocalAngles(kTurnedAround);
    // The skin is set on the new copy, so the picture it was made from keeps its own.
    if (type == CutsceneBossType::Kratos)
        GameExtension::SetMixSkin(*picture->GetInChildren<Skeleton>(true), "4", "w6");
}

} // namespace kivra
