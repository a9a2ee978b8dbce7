/*
 * Fills two event queues from static calls and empties them in a routine that wakes once a frame.
 * The first queued event creates the manager, whose OnStart starts that routine. While analytics
 * is not ready the events stay in the order in which they came.
 */
#include "game/services/analytics/TrackingManager.h"

#include "device/Device.h"
#include "game/core/boot/SystemController.h"

namespace kivra {

TrackingManager& TrackingManager::Instance()
{
    if (!m_instance) {
        const Ref<SceneObject> object = SceneObject::Create("tracking");
        object->KeepAcrossScenes();
        m_instance = object->Add<TrackingManager>();
    }
    return *m_instance;
}

void TrackingManager::OnStart()
{
    Run(IDrain());
}

Routine TrackingManager::IDrain()
{
    while (true) {
        // The wait comes before the test so that the `continue` below still gives up the frame;
        // the other way round, the loop would spin without yielding until analytics is ready.
        co_await EndOfFrame();
        if (!SystemVariable::analyticsReady)
            continue;
        if (!m_firebaseQueue.empty()) {
            Device::Get().analytics.LogEvent(m_firebaseQueue.front().first, m_firebaseQueue.front().second);
            // Removed only after sending, because the call above reads the entry in place.
            m_firebaseQueue.pop_front();
        }
        if (!m_appsflyerQueue.empty()) {
            Device::Get().attribution.SendEvent(m_appsflyerQueue.front().first, m_appsflyerQueue.front().second);
            m_appsflyerQueue.pop_front();
        }
    }
}

void TrackingManager::FirebaseLogEvent(const std::string& eventName, AnalyticsParameters data)
{
    Instance().m_firebaseQueue.emplace_back(eventName, std::move(data));
}

void TrackingManager::FirebaseLogEvent(const std::string& eventName, const std::string& parameterName,
                                       int parameterValue)
{
    FirebaseLogEvent(eventName, parameterName, std::to_string(parameterValue));
}

void TrackingManager::FirebaseLogEvent(const std::string& eventName, const std::string& parameterName,
                                       const std::string& parameterValue)
{
    FirebaseLogEvent(eventName, {{parameterName, parameterValue}});
}

void TrackingManager::AppsFlyerLogEvent(const std::string& eventName, TextParameters data)
{
    Instance().m_appsflyerQueue.emplace_back(eventName, std::move(data));
}

void TrackingManager::Impression(const std::string& key)
{
    FirebaseLogEvent(key);
    AppsFlyerLogEvent(key);
}

} // namespace kivra
