#pragma once

#include <memory>

namespace platform {
class AnimatorController;
class Entity;
}  // namespace platform

namespace tessel::scenes {

inline constexpr const char* kHideAndSeekSpotTemplate = "Prefabs/HideAndSeek/HiddingSpot";
inline constexpr const char* kRevealGunTemplate = "Prefabs/HideAndSeek/RevealGun";
inline constexpr const char* kHitProjectileTemplate = "Prefabs/HideAndSeek/HitProjectile";
inline constexpr const char* kMissProjectileTemplate = "Prefabs/HideAndSeek/MissProjectile";
inline constexpr const char* kMissMarkerTemplate = "Prefabs/HideAndSeek/MissMarker";
inline constexpr const char* kPointsLabelTemplate = "Prefabs/HideAndSeek/PointsFeedback";
inline constexpr const char* kGazeDetectorTemplate = "Prefabs/HideAndSeek/GazeDetector";
inline constexpr const char* kDistractorTemplates[] = {
    "Prefabs/HideAndSeek/Distractor1", "Prefabs/HideAndSeek/Distractor2", "Prefabs/HideAndSeek/Distractor3"};
// The gun's beam and the ring's radius, in metres.
inline constexpr float kHideAndSeekRingRadius = 4.0f;

// Hide and Seek's states of the guide robot: vanishing states leave it unseen when they end, found
// dances end by vanishing, appearing ends in idle.
std::shared_ptr<platform::AnimatorController> BuildHideAndSeekRobotController();

// Registers the game's templates once per process: the spot, the light gun with its countdown and
// beam, the two projectiles, the miss marker, the points label, the gaze detector and three
// distractors, each with a sound of its own.
void RegisterHideAndSeekTemplates();

}  // namespace tessel::scenes
