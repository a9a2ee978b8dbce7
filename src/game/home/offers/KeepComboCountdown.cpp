/*
 * Works out how much of the offer is left from a start time and a length kept in Preferences, both
 * written on the first call to Remaining(). Nothing ticks here: callers ask for the seconds, turn
 * them into text with Format(), and call Expire() themselves.
 */
#include "game/home/offers/KeepComboCountdown.h"

#include "engine/saves/Preferences.h"
#include "game/core/GameUtils.h"
#include "game/core/model/MainModel.h"
#include "game/services/remote/RemoteConfig.h"

#include <charconv>

namespace kivra {

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

/// A missing or unreadable value is replaced by the fallback.
double SavedSeconds(std::string_view key, double fallback)
{
    // The whole text must be a finite number: "12abc" stops early, and "inf" parses but is
    // refused, so both give the fallback.
    const std::string text = Preferences::GetString(key);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        value = fallback;
    // Writing back even a fallback fixes it, so a later change of the configured length leaves a
    // running countdown alone.
    Preferences::SetString(key, fmt::format("{}", value));
    return value;
}

} // namespace

double KeepComboCountdown::Remaining()
{
    const double start = SavedSeconds("keep-skin-start-time", Clock::Now());
    const double length = SavedSeconds("keep-skin-countdown-time", RemoteConfig::skinComboLifetime);
    Preferences::Flush();
    return length - (Clock::Now() - start);
}

std::string KeepComboCountdown::Format(double seconds)
{
    // Clamping comes before the cast because converting an out-of-range double to int is
    // undefined. 90000 seconds gives "1d 1h".
    const int whole = static_cast<int>(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max()));
    return whole < kDay ? TimeExtension::FormatTime(FormatTimeType::HouMinSec, whole)
                        : fmt::format("{}d {}h", whole / kDay, whole % kDay / kHour);
}

void KeepComboCountdown::Expire()
{
    MainModel::SetAvailableSkinToCollect("");
    MainModel::SetAvailableWeaponToCollect("");
    MainModel::ResetAdsWatchedToCollectCombo();
}

} // namespace kivra
