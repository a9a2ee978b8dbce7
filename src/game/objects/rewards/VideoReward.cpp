/*
 * Carries a reward from the hero's touch to its payout. A free reward is claimed and opened in the
 * touch itself. Otherwise the touch raises a video request whose callback claims the reward and
 * plays the closing wings, and the end of that animation opens it. Both ways pass through Claim,
 * whose flag lets only the first one pay.
 */
#include "game/objects/rewards/VideoReward.h"

#include "game/core/hubs/GameController.h"
#include "game/core/sound/SoundManager.h"
#include "game/objects/rewards/ItemDropper.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {
namespace {

constexpr int kFormDelayFrames = 3;
constexpr std::string_view kClaimAnimation = "close-wings";

} // namespace

REGISTER_COMPONENT(ObjectRewardAdType);
REGISTER_COMPONENT(ObjectAdsTokenIngame);

// An object of kind Pet is active only while the remote list contains "Pet"; an empty list hides
// every object that has a kind.
void ObjectRewardAdType::Gate(SceneObject& object)
{
    if (const Ref<ObjectRewardAdType> kind = object.Get<ObjectRewardAdType>())
        object.SetActive(std::ranges::count(RemoteConfig::typesRewardIngame, EnumName(kind->rewardAdType)) > 0);
}

template <class Base>
void VideoReward<Base>::Describe(Schema<VideoReward>& schema)
{
    schema.template Base<Base>();
    FIELD(m_isFree);
    REQUIRED(m_background);
    FIELD(m_iconAds);
    FIELD(m_explodeEff);
    FIELD(m_audioEatItem);
}

// Overrides must call this, or the end of the claim animation goes unheard and a watched video
// never pays.
template <class Base>
void VideoReward<Base>::OnStart()
{
    m_adsTokenIcon = this->Object().Find("token");
    if (m_adsTokenIcon)
        m_adsTokenIcon->SetActive(!m_isFree);
    this->Listen(m_background->completed, &VideoReward::OnAnimComplete);
}

template <class Base>
void VideoReward<Base>::UpdateForm()
{
    // Replacing the claim animation would lose the reward.
    if (m_claimed)
        return;
    m_background->Loop(m_isFree ? "Free-form" : "Try-form");
    if (m_iconAds)
        m_iconAds->SetActive(!m_isFree);
}

template <class Base>
Routine VideoReward<Base>::IUpdateForm()
{
    for (int frame = 0; frame < kFormDelayFrames; ++frame)
        co_await NextFrame();
    UpdateForm();
}

// Storing the frame number filters double touches: the first in frame 100 finds -1 and asks, a
// second in frame 100 finds 100 and is dropped, and one in frame 101 asks again.
template <class Base>
void VideoReward<Base>::OnTriggerEnter(Collider& other)
{
    if (!IsClaimant(other))
        return;
    if (m_isFree) {
        if (Claim())
            Open();
    } else if (std::exchange(m_requestFrame, Clock::Frame()) != Clock::Frame()) {
        // The hero's body and feet may enter together: that is one request.
        GameController::ShowVideoReward.Raise(Placement(), this->Guard(&VideoReward::PlayAnimClaim));
    }
}

template <class Base>
bool VideoReward<Base>::Claim()
{
    if (std::exchange(m_claimed, true))
        return false;
    SoundManager::PlaySound(m_audioEatItem);
    this->template Get<BoxCollider>()->SetEnabled(false);
    return true;
}

template <class Base>
void VideoReward<Base>::PlayAnimClaim()
{
    // Touches in different frames can leave several callbacks waiting; the later ones stop here,
    // before tracking.
    if (!Claim())
        return;
    m_background->Play(kClaimAnimation);
    OnWatched();
}

template <class Base>
void VideoReward<Base>::OnAnimComplete(const TrackEntry& entry)
{
    // The same skeleton also loops the form animations, so the name is checked.
    if (entry.Is(kClaimAnimation))
        Open();
}

template <class Base>
void VideoReward<Base>::Open()
{
    if (m_explodeEff)
        Instantiate(m_explodeEff, Spawn{this->Parent(), this->Position(), 0.0f});
    if (m_adsTokenIcon)
        m_adsTokenIcon->SetActive(false);
    // Comes last because it may destroy the object, whose parent and position are needed above.
    CollectReward();
}

// The template's bodies live in this source file, so each base needs an instantiation here or its
// users fail to link.
template class VideoReward<Component>;
template class VideoReward<Dropable>;

void ObjectAdsTokenIngame::OnTriggerEnter(Collider& other)
{
    if (IsHero(other) && !std::exchange(m_collected, true))
        Object().Destroy();
}

} // namespace kivra
