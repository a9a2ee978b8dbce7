/*
 * Plays full-screen ads for the desktop's AdScreen. OnCreate registers Present there; Present
 * shows the card, suspends the keys and starts IPlay, which fills the bar in real time while
 * holding the game's clock at zero. Both a full bar and Skip end in Close, which undoes all this
 * and reports whether the ad was watched.
 */
#include "device/desktop/AdCard.h"

#include "device/desktop/Desktop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/window/Input.h"

namespace kivra {

REGISTER_COMPONENT(AdCard);

void AdCard::Describe(Schema<AdCard>& schema)
{
    REQUIRED(m_card);
    REQUIRED(m_progress);
    REQUIRED(m_caption);
    FIELD(m_rewardedCaption);
    FIELD(m_plainCaption);
    FIELD(m_rewardedSeconds);
    FIELD(m_plainSeconds);
    MESSAGE(Skip);
}

void AdCard::OnCreate()
{
    Object().KeepAcrossScenes();
    Desktop::Get().adScreen.present = Guard(&AdCard::Present);
}

void AdCard::OnDestroy()
{
    Desktop::Get().adScreen.present = nullptr;
}

void AdCard::Present(AdScreen::Showing showing)
{
    m_showing = std::move(showing);
    m_caption->SetText(m_showing->rewarded ? m_rewardedCaption : m_plainCaption);
    m_card->SetActive(true);
    // If the game is already paused, HoldTime stores nothing and Close returns to this 0.
    m_heldTimeScale = 0;
    Input::SuspendKeys(true);
    Run(IPlay());
}

Routine AdCard::IPlay()
{
    const float length = m_showing->rewarded ? m_rewardedSeconds : m_plainSeconds;
    for (float shown = 0; shown < length; shown += Clock::RealDelta()) {
        HoldTime();
        // With a length of 2 seconds, 0.5 seconds shown fills a quarter of the bar.
        m_progress->fillAmount = shown / length;
        co_await EndOfFrame();
    }
    Close(true);
}

// A real-time wait of the game may set the time scale behind the card. The latest wish is the one to return to.
void AdCard::HoldTime()
{
    if (Clock::TimeScale() != 0)
        m_heldTimeScale = Clock::TimeScale();
    Clock::SetTimeScale(0);
}

void AdCard::Close(bool watched)
{
    // Emptying m_showing first makes a second Close do nothing, so closed runs once per showing.
    const std::optional<AdScreen::Showing> showing = std::exchange(m_showing, std::nullopt);
    if (!showing)
        return;
    StopRoutines();
    // Catches a time scale set since the last frame: if the game asked for 0.5 meanwhile, 0.5 is
    // restored.
    HoldTime();
    Clock::SetTimeScale(m_heldTimeScale);
    Input::SuspendKeys(false);
    m_card->SetActive(false);
    // Comes last because the callback may present another ad, whose state the lines above would
    // wipe.
    showing->closed(watched);
}

} // namespace kivra
