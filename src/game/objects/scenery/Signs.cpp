/*
 * Signs that set up their text, picture or arrow when the level loads, and a hint that reacts to
 * the hero. ObjectLevel takes its wording from the current run in MainModel and from ConfigLoader.
 * ObjectArrowTarget builds on ObjectArrow, adding a picture chosen by its target.
 */
#include "game/objects/scenery/Signs.h"

#include "engine/ui/Label.h"
#include "game/core/HeroContact.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/model/MainModel.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

REGISTER_COMPONENT(ObjectLevel);
REGISTER_COMPONENT(ObjectHint);
REGISTER_COMPONENT(ObjectNote);
REGISTER_COMPONENT(ObjectArrow);
REGISTER_COMPONENT(ObjectArrowTarget);

void ObjectLevel::Describe(Schema<ObjectLevel>& schema)
{
    REQUIRED(m_text);
    FIELD(m_adObj);
}

void ObjectLevel::OnCreate()
{
    if (m_adObj && !RemoteConfig::useAddPubscale)
        m_adObj->SetActive(false);
}

void ObjectLevel::OnStart()
{
    const auto run = MainModel::gameInfo;
    // Without a run the label keeps the text it was given in the scene, as it does in modes other
    // than Boss and Normal.
    if (!run)
        return;
    if (run->playMode == PlayMode::Boss) {
        m_text->SetText("Boss");
    } else if (run->playMode == PlayMode::Normal) {
        const auto level = ConfigLoader::GetLevel(run->world, run->level, PlayMode::Normal);
        // A level that the config doesn't know counts as an ordinary one.
        const bool bonus = level && ConfigLoader::IsBonusLevel(level->levelPath);
        m_text->SetText(bonus ? "Bonus" : ConfigLoader::GetLevelString(run->world, run->level, "Level "));
    }
}

void ObjectHint::Describe(Schema<ObjectHint>& schema)
{
    FIELD(m_time);
    REQUIRED(m_anim);
}

void ObjectHint::OnStart()
{
    m_anim->SetActive(false);
    // ShowFor ignores the hero until then. It is driven by OnTriggerStay, so a hero who is already
    // waiting in the zone still gets the hint when the time is up.
    After(m_time, [this] { m_active = true; });
}

void ObjectHint::ShowFor(const Collider& other, bool show)
{
    if (m_active && IsHero(other))
        m_anim->SetActive(show);
}

void ObjectNote::UpdateText(std::string text)
{
    Get<Label>()->SetText(std::move(text));
}

void ObjectNote::UpdateText(const std::vector<std::string>& texts)
{
    std::string text;
    for (const std::string& line : texts)
        text += line + "\n";
    UpdateText(std::move(text));
}

void ObjectArrow::Describe(Schema<ObjectArrow>& schema)
{
    FIELD(m_angle);
    REQUIRED(m_arrow);
}

void ObjectArrowTarget::Describe(Schema<ObjectArrowTarget>& schema)
{
    schema.Base<ObjectArrow>();
    FIELD(m_target);
    REQUIRED(m_rendererTarget);
    FIELD(m_spriteTargets);
}

void ObjectArrowTarget::OnCreate()
{
    // This override replaces the base version, so without the call the arrow would not be turned
    // to its angle.
    ObjectArrow::OnCreate();
    UpdateTarget();
}

void ObjectArrowTarget::UpdateTarget()
{
    // The pictures must be in the order of the enum: SaveBall has the value 2 and takes the third.
    // If the list is too short, the current picture stays.
    if (const auto index = static_cast<size_t>(m_target); index < m_spriteTargets.size())
        m_rendererTarget->picture = m_spriteTargets[index];
}

} // namespace kivra
