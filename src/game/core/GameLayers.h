/*
 * Turns layer names into the numbers that physics code passes around, one registration per name,
 * done during static initialisation.
 */
#pragma once

#include "engine/scene/Layers.h"

/// The game's layers. docs/physics.md says what belongs on each and which of them meet.
namespace kivra::layers {

// Being inline, each constant is a single variable shared by all source files, so including the
// header in many places neither repeats a registration nor yields a second number.
inline const int kGround = Layers::Register("ground");
inline const int kGroundOneWay = Layers::Register("ground-one-way");
inline const int kFakeWall = Layers::Register("fake-wall");
inline const int kBox = Layers::Register("box");
inline const int kBreakableDoor = Layers::Register("breakable-door");
inline const int kPlayer = Layers::Register("player");
inline const int kPlayerAttack = Layers::Register("player-attack");
inline const int kMonster = Layers::Register("monster");
inline const int kBoss = Layers::Register("boss");
inline const int kEnemyBullet = Layers::Register("enemy-bullet");
inline const int kTriggerBullet = Layers::Register("trigger-bullet");
inline const int kSensor = Layers::Register("sensor");
inline const int kPickup = Layers::Register("pickup");
inline const int kProbe = Layers::Register("probe");

} // namespace kivra::layers
