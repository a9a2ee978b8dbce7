/*
 * Characters and a house that respond to the hero and to popups. ObjectNPC supplies idling,
 * gestures and a chat that runs as a routine, and calls hooks such as PlayerIn and AllChatComplete
 * for derived types to fill. ObjectNPCSaler greets through PlayerIn, opens the shop popup and
 * removes itself once MainController reports it closed. ObjectHouseUpgrade shows its button while
 * the player is near, until it has been clicked.
 */
#include "game/objects/scenery/Villagers.h"

#include "engine/tween/Tween.h"
#include "game/core/GameLayers.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/objects/mechanisms/Reveals.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

REGISTER_COMPONENT(ObjectNPC);
REGISTER_COMPONENT(ObjectNPCSaler);
REGISTER_COMPONENT(ObjectHouseUpgrade);

void ObjectNPC::Describe(Schema<ObjectNPC>& schema)
{
    FIELD(chatDuration);
    FIELD(m_chatScaleTime);
    FIELD(animIdle);
    FIELD(funnyAnimations);
    FIELD(chatBubbles);
    MESSAGE(PlayFunnyAnim);
    MESSAGE(StartChat);
}

void ObjectNPC::OnCreate()
{
    // A character without this child keeps m_skeleton empty, which is why later uses test it.
    if (const Ref<SceneObject> figure = Object().Find("skeleton"))
        m_skeleton = figure->Get<Skeleton>();
    SetAllActive(chatBubbles, false);
}

void ObjectNPC::OnStart()
{
    if (m_skeleton && !animIdle.empty())
        m_skeleton->Loop(animIdle);
}

void ObjectNPC::OnTriggerEnter(Collider& other)
{
    if (IsHero(other))
        PlayerIn();
}

void ObjectNPC::PlayFunnyAnim()
{
    // The comparison with animIdle keeps a new gesture from cutting off one that is still playing.
    if (!funnyAnimations.empty() && m_skeleton && m_skeleton->Animation() == animIdle)
        Gesture(Random::Pick(funnyAnimations));
}

void ObjectNPC::Gesture(const std::string& animation)
{
    if (m_skeleton)
        m_skeleton->Play(animation).ThenLoop(animIdle);
}

void ObjectNPC::StartChat()
{
    // With an empty list no routine starts, so AllChatComplete is not called either.
    if (!chatBubbles.empty())
        Run(IChat());
}

Routine ObjectNPC::IChat()
{
    for (const Ref<SceneObject>& bubble : chatBubbles) {
        if (!bubble)
            continue;
        bubble->SetLocalScale(0);
        bubble->SetActive(true);
        // The growth is not waited for and runs within chatDuration. With the defaults a bubble
        // grows for 1.5 seconds, stays at full size for 0.5 and is then hidden, so two bubbles
        // take 4 seconds.
        Tween::Scale(bubble, 1, m_chatScaleTime);
        co_await Seconds(chatDuration);
        bubble->SetActive(false);
    }
    co_await NextFrame();
    AllChatComplete();
}

void ObjectNPCSaler::Describe(Schema<ObjectNPCSaler>& schema)
{
    schema.Base<ObjectNPC>();
    FIELD(m_fxExplosion);
    FIELD(m_animBye);
    FIELD(m_audioHello);
    FIELD(m_audioWelcome);
    FIELD(m_audioBye);
    MESSAGE(OpenShop);
    MESSAGE(DelayOpenStore);
}

void ObjectNPCSaler::OnCreate()
{
    // Still needed in the override, as it finds the figure and hides the bubbles.
    ObjectNPC::OnCreate();
    Listen(MainController::closePopupEvent, &ObjectNPCSaler::OnClosePopup);
}

void ObjectNPCSaler::PlayerIn()
{
    // std::exchange returns the old value, so the first contact passes and later ones stop here.
    if (std::exchange(isActived, true))
        return;
    SoundManager::PlaySound(m_audioHello);
    SoundManager::PlaySound(m_audioWelcome);
    // Goes straight to Gesture, so the greeting plays even if the figure isn't idling, and it is
    // the first animation instead of a random one.
    if (!funnyAnimations.empty())
        Gesture(funnyAnimations.front());
}

void ObjectNPCSaler::OpenShop()
{
    // Guards the popup and its tracking together, so repeated messages count one impression.
    // DelayOpenStore doesn't use this flag.
    if (std::exchange(m_opened, true))
        return;
    MainController::OpenPopup(PopupType::ShopIngame, true);
    // Needs a current run, since gameInfo is dereferenced.
    TrackingManager::ImpressionIngameCard(MainModel::gameInfo->level, MainModel::gameInfo->world);
}

Routine ObjectNPCSaler::DelayOpenStore()
{
    co_await Seconds(1);
    MainController::OpenPopup(PopupType::ShopIngame, true);
}

void ObjectNPCSaler::OnClosePopup(PopupType type)
{
    if (type != PopupType::ShopIngame)
        return;
    SoundManager::PlaySound(m_audioBye);
    // The effect goes under the parent, so it isn't destroyed along with this object.
    if (m_fxExplosion)
        Instantiate(m_fxExplosion, Position(), Parent());
    Object().Destroy();
}

void ObjectHouseUpgrade::Describe(Schema<ObjectHouseUpgrade>& schema)
{
    REQUIRED(m_skeleton);
    REQUIRED(canvas);
    FIELD(hand);
    MESSAGE(OnClick);
}

void ObjectHouseUpgrade::OnTriggerEnter(Collider& other)
{
    if (firstEnter && other.Object().Layer() == layers::kPlayer)
        Offer(true);
}

void ObjectHouseUpgrade::OnTriggerExit(Collider& other)
{
    if (firstEnter && other.Object().Layer() == layers::kPlayer)
        Offer(false);
}

void ObjectHouseUpgrade::OnClick()
{
    MainController::OpenPopup(PopupType::Evolve, true);
    // From here on the trigger callbacks do nothing, so the offer has to be closed directly:
    // leaving the zone no longer does it.
    firstEnter = false;
    Offer(false);
}

void ObjectHouseUpgrade::Offer(bool offer)
{
    SetAllActive({canvas, hand}, offer);
    m_skeleton->Play(offer ? "open" : "close");
}

} // namespace kivra
