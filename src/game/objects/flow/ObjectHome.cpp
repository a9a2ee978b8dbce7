/*
 * Runs the goal door and ends the level. ObjectHomeChild passes the hero's steps into and out of
 * the outer zone to EnterArea and ExitArea, while the trigger of ObjectHome itself finishes the
 * level. That contact sets m_stop, after which neither the door nor the finish reacts to the hero
 * again.
 */
#include "game/objects/flow/ObjectHome.h"

#include "game/core/GameUtils.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {
namespace {

constexpr float kHearingDistance = 10;
constexpr float kCompletionDelay = 0.5f;
constexpr Color kGreen{0, 1, 0, 1};

} // namespace

REGISTER_COMPONENT(ObjectHome);
REGISTER_COMPONENT(ObjectHomeChild);

void ObjectHome::Describe(Schema<ObjectHome>& schema)
{
    REQUIRED(m_finishPoint);
    REQUIRED(m_startFinishPont);
    REQUIRED(m_skeleton);
    FIELD(m_audioOpen);
    FIELD(m_audioWheel);
}

void ObjectHome::EnterArea()
{
    if (m_stop)
        return;
    SoundManager::PlaySound3D(m_audioOpen, kHearingDistance, false, Position());
    // The wheel sound and the open loop wait for the opening animation to complete.
    m_skeleton->Play("open").OnComplete(Guard(&ObjectHome::OnOpened));
}

void ObjectHome::OnOpened()
{
    m_soundWheel = SoundManager::PlaySound3D(m_audioWheel, kHearingDistance, true, Position());
    m_skeleton->Loop("open2");
}

void ObjectHome::ExitArea()
{
    if (!m_stop)
        m_skeleton->Play("close");
}

void ObjectHome::OnTriggerEnter(Collider& other)
{
    if (m_stop || !IsHero(other))
        return;
    m_soundWheel.Stop();
    m_stop = true;

    // Without game info the level counts as 0, and the finish goes on as usual.
    const int level = MainModel::gameInfo ? MainModel::gameInfo->level : 0;
    Log::Info("{}", GameExtension::ToColor(fmt::format("Enter door area - Level {}", level), kGreen));
    // A membership test: with 5 and 10 in the list, level 10 raises the flag, and level 7 leaves
    // it as it was.
    if (std::ranges::count(RemoteConfig::forceShowInterAtDoor, level) > 0) {
        GameController::IsShowInterAtHomeDoor = true;
        Log::Info("{}", GameExtension::ToColor("Show interstitial at door", kGreen));
    }
    GameController::Finish(m_startFinishPont->Position(), m_finishPoint->Position());
    // The level is completed half a second after Finish is called, not in the same step.
    After(kCompletionDelay, [] { GameController::CompleteLevel(); });
}

void ObjectHomeChild::Describe(Schema<ObjectHomeChild>& schema)
{
    REQUIRED(m_home);
}

void ObjectHomeChild::OnTriggerEnter(Collider& other)
{
    if (IsHero(other))
        m_home->EnterArea();
}

void ObjectHomeChild::OnTriggerExit(Collider& other)
{
    if (IsHero(other))
        m_home->ExitArea();
}

} // namespace kivra
