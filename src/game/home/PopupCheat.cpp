/*
 * Applies what is typed into the cheat panel. The two OK handlers parse their fields first, change
 * nothing if a value is refused, and close the panel once done; the gear button reads no field and
 * leaves it open.
 */
#include "game/home/PopupCheat.h"

#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"

#include <sstream>

namespace kivra {

REGISTER_COMPONENT(PopupCheat);

namespace {

constexpr int kHearts = 100;
/// Every world before the chosen one gets a record in the save.
constexpr int kLastWorld = 999;
constexpr int kLargest = std::numeric_limits<int>::max();

/// Empty unless it is a whole number from -limit to limit.
std::optional<int> Typed(const InputField& field, int limit = kLargest)
{
    std::istringstream text(field.Text());
    int value = 0;
    char rest = 0;
    // Reading rest skips spaces, so "12 " passes while "12a" and "1 2" fail, as do empty text and
    // numbers too large for an int. The lower bound shuts out the smallest int, whose std::abs
    // would overflow.
    if (!(text >> value) || text >> rest || value < -limit || value > limit)
        return std::nullopt;
    return value;
}

bool SumFits(int total, int change)
{
    // Added in 64 bits, so the sum cannot overflow before it is compared.
    return std::abs(int64_t{total} + change) <= kLargest;
}

} // namespace

void PopupCheat::Describe(Schema<PopupCheat>& schema)
{
    REQUIRED(m_inputLevel);
    REQUIRED(m_inputWorld);
    REQUIRED(m_inputGold);
    FIELD(m_heartCode);
    MESSAGE(OkOnclick);
    MESSAGE(GoldOkOnClick);
    MESSAGE(GetAllSkinWeaponOnClick);
    MESSAGE(CloseOnlick);
}

void PopupCheat::OkOnclick()
{
    const std::optional<int> level = Typed(*m_inputLevel);
    const std::optional<int> world = Typed(*m_inputWorld, kLastWorld);
    if (!level || !world)
        return;
    // Hearts that would not fit are left out, but the level still changes.
    if (m_inputLevel->Text() == m_heartCode && SumFits(MainModel::totalHeart, kHearts))
        MainController::UpdateHeart(kHearts);
    ConfigLoader::CheatLevel(std::abs(*level), std::abs(*world));
    CloseOnlick();
}

void PopupCheat::GoldOkOnClick()
{
    const std::optional<int> gold = Typed(*m_inputGold);
    if (!gold || !SumFits(MainModel::totalCoin, *gold))
        return;
    MainController::UpdateCoin(*gold);
    CloseOnlick();
}

void PopupCheat::GetAllSkinWeaponOnClick()
{
    for (const char* weapon : {"wp1", "wp2", "wp3"})
        MainModel::BuyWeapon(weapon);
    for (const char* skin : {"2", "3"})
        MainModel::BuySkin(skin);
}

} // namespace kivra
