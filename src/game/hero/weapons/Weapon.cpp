/*
 * Turns the hero's attack, charge and combo requests into animations, damage and hits. Init must
 * run first, since the other steps reach the hero through the references it stores. Charge level
 * and combo step pick the animation and the damage, and IBaseHit fixes that damage when a swing
 * begins. The flag canHit joins the two ends of a swing: StartHit raises it, EndHit lowers it, and
 * IBaseHit strikes only in between. Fights and charges share canFreezeFight, so a hover by one
 * uses up that of the other until the flag is set again.
 */
#include "game/hero/weapons/Weapon.h"

#include "engine/physics/Body.h"
#include "game/combat/KVObjectMonster.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/KVPlayerController.h"
#include "game/hero/KVPlayerStats.h"
#include "game/hero/boosts/BuffManager.h"

namespace kivra {
namespace {

/// Rolls of 0 to this, out of 0 to 99, are critical without any bonus.
constexpr int kCriticalThreshold = 5;
constexpr float kCriticalFactor = 4;
constexpr float kStrainDelay = 0.05f;

// The pointer refers into the list itself, so it must not be kept across a change to the list. An
// index of -1, as before the first combo step, gives null.
template <class T>
const T* EntryAt(const std::vector<T>& list, int index)
{
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

std::vector<Ref<Collider>> Probe(const Ref<Collider>& area, const ContactFilter& filter)
{
    if (!area)
        return {};
    const bool wasEnabled = area->Enabled();
    area->SetEnabled(true);
    std::vector<Ref<Collider>> found = area->Overlaps(filter);
    // Put back as it was rather than switched off, because IBaseHit probes its area while that is
    // enabled for the whole swing.
    area->SetEnabled(wasEnabled);
    return found;
}

} // namespace

REGISTER_COMPONENT(Weapon);

void WeaponSkill::Describe(Schema<WeaponSkill>& schema)
{
    FIELD(animtaionFightGround);
    FIELD(animtaionFightAir);
    FIELD(strainTime);
    FIELD(damage);
}

void WeaponCombo::Describe(Schema<WeaponCombo>& schema)
{
    FIELD(animtaionFightGround);
    FIELD(animtaionFightAir);
    FIELD(damage);
    FIELD(attackArea);
}

void Weapon::Describe(Schema<Weapon>& schema)
{
    FIELD(skin);
    FIELD(animationFightGroundDefault);
    FIELD(animationFightAirDefault);
    FIELD(baseDamage);
    FIELD(baseHp);
    FIELD(baseDef);
    FIELD(baseCriticalRate);
    FIELD(criticalTimeFreeze);
    FIELD(freezeTime);
    FIELD(isComboFoward);
    FIELD(moveFowardSpeed);
    FIELD(ignoreVelocityDuration);
    FIELD(m_clipFight);
    FIELD(enemyAttackArea);
    FIELD(wallAttackArea);
    FIELD(enemyContactFilter);
    FIELD(wallContactFilter);
    FIELD(weaponSkills);
    FIELD(weaponCombos);
    FIELD(hasStrain);
    FIELD(strainFreezeTime);
    FIELD(strainAnimation);
    FIELD(strainFullAnimation);
    FIELD(m_strainClip);
    schema.Shown("comboIndex", &Weapon::m_comboIndex);
    MESSAGE(UnFreeze);
    MESSAGE(EndHit);
}

void Weapon::Init(SceneObject& playerObj)
{
    player = playerObj.Get<KVPlayerStats>();
    playerController = playerObj.Get<KVPlayerController>();
    m_physicBody = playerObj.Get<Body>();
    strainIndex = 0;
    // ComboUpdate adds 1 before it looks, so -1 makes step 0 the first one.
    m_comboIndex = -1;
    stopMoveAtBegin = false;
    skinConfig = ConfigLoader::config->GetSkin(MainModel::currentSkin);
}

void Weapon::OnDisable()
{
    // Keeps the game from staying stopped if the weapon is disabled during a critical stop, before
    // IBaseHit gets to its own release.
    m_timeScale.Release();
}

void Weapon::StartHit()
{
    canHit = true;
    PlayFightClip(Random::Range(0, static_cast<int>(m_clipFight.size())));
}

// With three steps the index runs 0, 1, 2, 0. The forward push comes with steps 1 and 2 but not
// with step 0, whether that is the first blow or the return to the start. The index moves before
// Fight, so listeners of fightEvent already see the new step.
void Weapon::ComboUpdate()
{
    if (++m_comboIndex >= std::ssize(weaponCombos)) {
        m_comboIndex = 0;
    } else if (m_comboIndex >= 1 && isComboFoward) {
        playerController->IgnoreVelocity(ignoreVelocityDuration);
        LeanFowardAttack(Sign(player->Object().LocalScale().x), moveFowardSpeed);
    }
    Fight();
}

// With three skills the charge is full at index 2. IStrain stops calling this once the charge is
// full, so the event and the sound come once per charge.
void Weapon::StrainUpdate()
{
    ++strainIndex;
    if (m_isStrainFull()) {
        strainFullEvent();
        SoundManager::PlaySound(m_strainClip);
    }
}

void Weapon::Freeze()
{
    canFreezeFight = false;
    Run(IIgnoreFall(freezeTime));
}

void Weapon::Fight()
{
    fightEvent();
    // Decided before the charge is cancelled. A charge that has outlasted its short delay has used
    // up canFreezeFight, so its blow does not hover; cancelling first would set the flag again and
    // start a hover.
    if (m_needFreeze())
        Freeze();
    CancelStrainIfNeeded();
}

void Weapon::Strain()
{
    strainEvent();
    // Without this, two routines could raise strainIndex side by side. The level itself is not
    // reset here; ResetDefault does that.
    m_timerStrain.Stop();
    m_timerStrain = Run(IStrain());
}

void Weapon::CancelStrainIfNeeded()
{
    m_timerStrain.Stop();
    // Gives the hover back only if a charge was on. strainIndex keeps its level, so the animation
    // and damage of the released blow can still be looked up.
    if (std::exchange(m_straining, false))
        canFreezeFight = true;
}

const std::string& Weapon::fightAnimation() const
{
    const bool grounded = player->isGround();
    if (const WeaponSkill* skill = CurrentSkill())
        return grounded ? skill->animtaionFightGround : skill->animtaionFightAir;
    if (const WeaponCombo* combo = CurrentCombo())
        return grounded ? combo->animtaionFightGround : combo->animtaionFightAir;
    return grounded ? animationFightGroundDefault : animationFightAirDefault;
}

int Weapon::totalDamage() const
{
    // With 20 from the weapon, 5 from evolving and 5 from the skin, attack is 30; a bonus of 25
    // percent adds 7.5, cut to 7, which makes 37.
    const int attack = m_damage() + MainModel::evolveAtk + (skinConfig ? skinConfig->stats.atk : 0);
    return attack + TruncateToInt(BuffManager::damageBonusPercent * attack / 100);
}

float Weapon::criticalDamageRate()
{
    // Without a bonus the factor is 4; a bonus of 50 percent makes it 6.
    return kCriticalFactor + kCriticalFactor * BuffManager::criticalDamageBonusPercent / 100;
}

DamageDealerInfo Weapon::attackData() const
{
    // With a baseCriticalRate of 10 and no bonus the limit is 15, so rolls of 0 to 15 are
    // critical, 16 in 100.
    if (Random::Range(0, 100) <= BuffManager::bonusCriticalRate + kCriticalThreshold + baseCriticalRate)
        return attackDataCritical();
    return {.damage = totalDamage(), .attacker = player->Object()};
}

DamageDealerInfo Weapon::attackDataCritical() const
{
    return {
        .damage = TruncateToInt(totalDamage() * criticalDamageRate()), .critical = true, .attacker = player->Object()};
}

Routine Weapon::IBaseHit(Swing swing)
{
    if (!swing.area)
        co_return;
    // Rolled once, so everything struck in this swing takes the same damage and is critical or not
    // together.
    DamageDealerInfo data = swing.alwaysCritical ? attackDataCritical() : attackData();
    std::vector<Ref<Collider>> struck;
    bool beatSent = false, wallSent = false, monsterStruck = false;
    const double start = Clock::ExactRealTime();

    swing.area->SetEnabled(true);
    while (true) {
        // Looks back at the previous pass and stands before the canHit test, so a hit made just
        // before the window closes is still reported. The hero gets one beat per swing, however
        // many targets are struck.
        if (!struck.empty() && !std::exchange(beatSent, true))
            ReportBeat(data.critical);
        // Measured in real time, since game time stands still at scale 0. The limit counts from
        // the start of the swing, not from the hit: with 0.33 s, a monster struck after 0.1 s
        // stops the game for about 0.23 s.
        if (swing.criticalStop && monsterStruck && data.critical)
            m_timeScale.Set(Clock::ExactRealTime() - start <= criticalTimeFreeze ? 0 : 1);
        if (!canHit)
            break;
        for (const Ref<Collider>& target : HittablesIn(swing.area)) {
            if (!target || std::ranges::count(struck, target) > 0)
                continue;
            struck.push_back(target);
            // Looked up before the message goes out, since a hit may destroy its target.
            monsterStruck = monsterStruck || target->Get<KVObjectMonster>();
            target->Object().Send(EVENT_HIT, data);
        }
        // Probes in each pass until a wall is found and then no more, so one swing knocks the hero
        // back at most once.
        wallSent = wallSent || BeatWall();
        co_await EndOfFrame();
    }
    swing.area->SetEnabled(false);
    m_timeScale.Release();
}

Routine Weapon::IHoldHeight(float duration)
{
    const float height = player->Position().y;
    for (const double start = Clock::ExactTime(); Clock::ExactTime() - start < duration;) {
        // A falling speed of -4 becomes 0, while a rising speed of 4 stays.
        m_physicBody->SetVerticalSpeed(std::max(m_physicBody->Velocity().y, 0.0f));
        KeepAbove(height);
        co_await FixedStep();
    }
}

std::vector<Ref<Collider>> Weapon::HittablesIn(Ref<Collider> area) const
{
    std::vector<Ref<Collider>> found = Probe(area, enemyContactFilter);
    std::erase_if(found, [](const Ref<Collider>& it) { return !it->Get<KVObjectInteractive>(); });
    return found;
}

bool Weapon::BeatWall() const
{
    const auto isWall = [](const Ref<Collider>& it) {
        return it->Object().HasTag("ground") || it->Object().HasTag("wall");
    };
    if (std::ranges::none_of(Probe(wallAttackArea, wallContactFilter), isWall))
        return false;
    player->Object().Send(EVENT_BEAT_WALL);
    player->Object().Send(EVENT_WALL_KNOCKBACK);
    return true;
}

void Weapon::PlayFightClip(int index) const
{
    if (const Sound* clip = EntryAt(m_clipFight, index))
        SoundManager::PlaySound(*clip);
}

Ref<Collider> Weapon::ComboArea() const
{
    const WeaponCombo* combo = EntryAt(weaponCombos, m_comboIndex);
    return combo ? combo->attackArea : nullptr;
}

const WeaponSkill* Weapon::CurrentSkill() const
{
    return hasStrain ? EntryAt(weaponSkills, strainIndex) : nullptr;
}

// A list with a single step does not count as a combo: its animation and damage give way to the
// defaults, although ComboArea still returns its area.
const WeaponCombo* Weapon::CurrentCombo() const
{
    return hasCombo() ? EntryAt(weaponCombos, m_comboIndex) : nullptr;
}

int Weapon::m_damage() const
{
    if (const WeaponSkill* skill = CurrentSkill())
        return skill->damage;
    return CurrentCombo() ? CurrentCombo()->damage : baseDamage;
}

void Weapon::LeanFowardAttack(float dir, float speed)
{
    // Added to the present speed, not put in its place: 3 to the right with a push of 20 to the
    // left gives -17.
    m_physicBody->SetHorizontalSpeed(m_physicBody->Velocity().x + dir * speed);
}

void Weapon::ReportBeat(bool critical) const
{
    player->Object().Send(critical ? EVENT_BEAT_CRITICAL : EVENT_BEAT_NORMAL);
    critical ? GameController::ShakeCamera() : GameController::ShakeCameraWeak();
}

void Weapon::KeepAbove(float height) const
{
    if (const Vec2 position = player->Position(); position.y < height)
        player->Object().SetPosition(Vec2(position.x, height));
}

Routine Weapon::IStrain()
{
    m_straining = true;
    // A fight that comes within this delay stops the routine here, so a quick tap neither halts
    // the hero nor spends the hover.
    co_await Seconds(kStrainDelay);

    // The flag is spent even if strainFreezeTime is 0, so the blow that ends this charge will not
    // hover either.
    const bool holds = std::exchange(canFreezeFight, false) && strainFreezeTime != 0;
    if (holds)
        m_physicBody->SetVelocity({});
    const float height = player->Position().y;
    const double holdStart = Clock::ExactTime();
    double levelStart = holdStart;
    while (m_straining) {
        const double now = Clock::ExactTime();
        if (holds && now - holdStart <= strainFreezeTime) {
            m_physicBody->SetVerticalSpeed(0);
            KeepAbove(height);
        }
        // The fullness test must come first: it is also true for an empty weaponSkills, which must
        // not be indexed. Each level is timed from the moment it was reached, and the charge goes
        // on climbing after the hold in the air has ended.
        if (!m_isStrainFull() && now - levelStart >= weaponSkills[strainIndex].strainTime) {
            levelStart = now;
            StrainUpdate();
        }
        co_await FixedStep();
    }
}

Routine Weapon::IIgnoreFall(float duration)
{
    // Cancels a rise as well as a fall; IHoldHeight alone would let the rise go on.
    m_physicBody->SetVerticalSpeed(0);
    co_await IHoldHeight(duration);
}

} // namespace kivra
