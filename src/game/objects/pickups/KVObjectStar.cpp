/*
 * Lets the hero collect a star once, with sound, floating score and points. Global events switch
 * its highlight on and off, and the highlight decides whether the contact also heals.
 */
#include "game/objects/pickups/KVObjectStar.h"

#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/KVPlayerController.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/objects/pickups/FloatingText.h"

namespace kivra {
namespace {

constexpr int kHighlightHealing = 30;
constexpr float kTextRise = 0.5f;

} // namespace

REGISTER_COMPONENT(KVObjectStar);

void KVObjectStar::Describe(Schema<KVObjectStar>& schema)
{
    REQUIRED(m_effect);
    REQUIRED(m_text);
    FIELD(m_audio);
}

void KVObjectStar::OnCreate()
{
    Listen(GameController::highlightStarEvent, [this] { SetHighlight(true); });
    Listen(GameController::highlightStarIn15sEvent, [this] { SetHighlight(true); });
    Listen(GameController::deleteHighlightStarEvent, [this] { SetHighlight(false); });
}

void KVObjectStar::OnDestroy()
{
    // A highlighted star's glow has no parent, so it would outlive the star if it were not
    // destroyed here.
    if (m_effect)
        m_effect->Destroy();
}

void KVObjectStar::SetHighlight(bool highlight)
{
    isHighlight = highlight;
    m_effect->SetActive(highlight);
    m_effect->SetParent(highlight ? nullptr : &Object());
}

void KVObjectStar::OnTriggerEnter(Collider& other)
{
    // Contact counts only if the collider also carries a KVPlayerController.
    if (m_stop || !IsHero(other) || !other.Get<KVPlayerController>())
        return;
    SoundManager::PlaySound(m_audio);
    m_stop = true;
    if (isHighlight)
        KVGameController::UpdatePlayerHp(kHighlightHealing);
    ShowScore();
    Object().Destroy();
    // Without game info the star is booked under world 0.
    GameController::CollectStar(MainModel::gameInfo ? MainModel::gameInfo->world : 0, BuffManager::hasX2Star ? 2 : 1);
    // The sign of the hero's x scale becomes the direction, 1 or -1.
    GameController::UpdatePoint(1, Position(), other.Object().LocalScale().x > 0 ? 1 : -1);
}

void KVObjectStar::ShowScore()
{
    const Ref<SceneObject> parent = Parent();
    // A parent without a SortingGroup is skipped in favour of its own parent; otherwise the text
    // goes directly under the star's parent.
    m_text->Object().SetParent(parent && !parent->Get<SortingGroup>() ? parent->Parent() : parent);
    FloatAway(m_text, "500", Position().y + kTextRise);
}

} // namespace kivra
