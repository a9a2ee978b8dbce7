#pragma once

#include "device/Answer.h"

namespace kivra {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;
using TextParameters = std::map<std::string, std::string>;

/// The event log of the analytics suite, which also provides remote values and push messages.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Nothing else of the suite works until this has succeeded.
    virtual void CheckDependencies(Answer answer) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

/// What one paid impression earned.
struct AdRevenue {
    std::string platform;
    std::string mediationNetwork;
    std::string currency;
    double amount = 0;
    TextParameters extra;
};

/// Tells which campaign an install came from, and what it went on to do.
class Attribution {
public:
    struct Settings {
        std::string host;
        std::string accountKey;
        std::string applicationId;
        bool debug = false;
    };
    /// Each callback gets the service's data, or its error message.
    struct Listener {
        std::function<void(const std::string&)> conversionData, conversionFailed, openData, openFailed;
    };

    virtual ~Attribution() = default;

    virtual void Start(const Settings& settings, std::optional<Listener> listener) = 0;
    virtual void Log(const std::string& callback, const std::string& data) = 0;
    virtual void SendEvent(const std::string& name, const TextParameters& parameters) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

/// A social network's application events.
class Social {
public:
    virtual ~Social() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Answer answer) = 0;
    virtual void ActivateApplication() = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

} // namespace kivra
