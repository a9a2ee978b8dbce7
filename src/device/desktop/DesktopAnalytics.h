#pragma once

#include "device/Analytics.h"
#include "device/desktop/Script.h"

namespace kivra {

/// Writes each event as one line of JSON beside the save. A full file becomes "<name>.old", replacing the last one.
class DesktopAnalytics final : public StandIn<Analytics> {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    using StandIn::StandIn;

    void CheckDependencies(Answer answer) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;

    std::uintmax_t maxFileBytes = 256 * 1024;

private:
    void Append(const std::string& line);

    bool m_writeFailed = false;
};

/// Reports every install as organic.
class DesktopAttribution final : public StandIn<Attribution> {
public:
    using StandIn::StandIn;

    void Start(const Settings& settings, std::optional<Listener> listener) override;
    void Log(const std::string& callback, const std::string& data) override;
    void SendEvent(const std::string& name, const TextParameters& parameters) override;
    void LogAdRevenue(const AdRevenue& revenue) override;
};

/// Only records.
class DesktopSocial final : public StandIn<Social> {
public:
    using StandIn::StandIn;

    bool IsInitialized() const override { return m_initialized; }
    void Initialize(Answer answer) override { RequestFlag("Social.Initialize", m_initialized, std::move(answer)); }
    void ActivateApplication() override { m_script.Record("Social.Activate"); }
    void LogEvent(const std::string& name) override { m_script.Record("Social.LogEvent", {name}); }

private:
    bool m_initialized = false;
};

} // namespace kivra
