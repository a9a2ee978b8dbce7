/*
 * Imitates ad services by sending requests through the Script and reacting to the outcome it
 * answers with. A successful load marks its type as ready; Show spends that mark and, once
 * answered, puts the ad on the AdScreen shared with the app-open ads. The screen's busy flag keeps
 * the two from showing at once, and its closed callback leads back to the reward and hidden
 * callbacks.
 */
#include "device/desktop/DesktopAds.h"

namespace kivra {
namespace {

std::string TypeName(AdType type)
{
    // Indexed by the enum's value, so the order must match AdType. The names also become part of
    // the request names, such as "Mediation.LoadRewarded".
    constexpr std::array kNames{"Banner", "Interstitial", "Rewarded"};
    return kNames[static_cast<std::size_t>(type)];
}

/// Takes a copy: the callback may replace itself.
template <class Callback, class... Arguments>
void Call(Callback callback, const Arguments&... arguments)
{
    if (callback)
        callback(arguments...);
}

} // namespace

void AdScreen::Show(Script& script, Showing showing)
{
    busy = true;
    // Wraps the caller's callback so that the screen is free before it runs; the callback may then
    // show the next ad.
    showing.closed = [this, closed = std::move(showing.closed)](bool watched) {
        busy = false;
        closed(watched);
    };
    if (present)
        present(std::move(showing));
    else
        script.Post([closed = std::move(showing.closed)] { closed(true); });
}

void DesktopMediation::SetVerbose(bool verbose)
{
    m_script.Record("Mediation.SetVerbose", {fmt::format("{}", verbose)});
}

void DesktopMediation::Initialize(Answer answer)
{
    RequestFlag("Mediation.Initialize", m_initialized, std::move(answer));
}

void DesktopMediation::CreateBanner(const BannerRequest& request)
{
    Script::Arguments arguments{request.unitId, request.placement};
    // Each extra becomes one argument, so the key "size" with the value "large" is recorded as
    // "size=large".
    for (const auto& [name, value] : request.extra)
        arguments.push_back(name + "=" + value);
    m_script.Request("Mediation.CreateBanner", arguments, LoadAnswer(AdType::Banner));
}

void DesktopMediation::SetBannerVisible(const std::string& unitId, bool visible)
{
    m_script.Record(visible ? "Mediation.ShowBanner" : "Mediation.HideBanner", {unitId});
}

void DesktopMediation::Load(AdType type, const std::string& unitId)
{
    m_script.Request("Mediation.Load" + TypeName(type), {unitId}, LoadAnswer(type));
}

Answer DesktopMediation::LoadAnswer(AdType type)
{
    // The callbacks are looked up when the answer comes, so those set after the request still
    // count.
    return [this, type](const Outcome& outcome) {
        if (!outcome)
            return Call(m_callbacks[type].loadFailed, outcome.error);
        m_ready.insert(type);
        Call(m_callbacks[type].loaded);
    };
}

void DesktopMediation::Show(AdType type, const std::string& unitId, const std::string& placement)
{
    // The ad is spent at the request, even if showing it then fails. After one Load, a first Show
    // finds wasReady true; a second without another Load finds it false and ends in displayFailed.
    const bool wasReady = m_ready.erase(type) > 0;
    const AdInfo info{Name(), unitId, TypeName(type), revenue, "exact", placement};
    m_script.Request("Mediation.Show" + TypeName(type), {unitId, placement}, [=, this](const Outcome& outcome) {
        // The screen is checked on the answer, not at the request, as another ad may have opened
        // in between.
        if (outcome && wasReady && !m_screen.busy)
            Display(type, info);
        else
            Call(m_callbacks[type].displayFailed);
    });
}

void DesktopMediation::Display(AdType type, const AdInfo& info)
{
    const bool rewarded = type == AdType::Rewarded;
    const auto closed = [=, this](bool watched) {
        // The reward comes before hidden, so a listener to hidden already knows whether it was
        // earned. A skipped ad gives hidden alone.
        if (rewarded && watched)
            Call(m_callbacks[type].rewardReceived);
        Call(m_callbacks[type].hidden);
    };
    m_screen.Show(m_script, {rewarded, closed});
    Call(m_callbacks[type].displayed);
    Call(m_callbacks[type].revenuePaid, info);
}

void DesktopAppOpenAds::Load(const std::string& unitId, Answer answer)
{
    m_script.Request("AppOpen.Load", {unitId}, [unitId, answer = std::move(answer)](const Outcome& outcome) {
        // An empty unit fails even when the script answers with success.
        answer(unitId.empty() ? Outcome::Failure("no ad unit") : outcome);
    });
}

void DesktopAppOpenAds::Show(Answer opened, std::function<void()> closed)
{
    m_script.Request("AppOpen.Show", {}, [=, this](const Outcome& outcome) {
        // Without this check, a second showing would replace the one on the screen. The closed
        // callback is then never called, as opened reports a failure.
        if (m_screen.busy)
            return opened(Outcome::Failure("another ad is showing"));
        // This ad carries no reward, so whether it was watched or skipped is dropped.
        if (outcome)
            m_screen.Show(m_script, {false, [closed](bool) { closed(); }});
        opened(outcome);
    });
}

} // namespace kivra
