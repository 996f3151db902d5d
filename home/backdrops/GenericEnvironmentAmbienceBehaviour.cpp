/*
 * Fades a backdrop's sound to the level that fits the place the user moved to. While enabled it
 * listens to the position controller, looks each reported place up in the controller's table, and
 * tweens the source to the loudness of that place's state.
 */
#include "home/backdrops/GenericEnvironmentAmbienceBehaviour.h"

#include "home/TesselPositionController.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tweens.h"

namespace tessel {

float GenericEnvironmentAmbienceBehaviour::VolumeFor(Position::PositionState state) {
    switch (state) {
        case Position::PositionState::None:
            return 0.05f;
        case Position::PositionState::Outside:
            return 0.1f;
        case Position::PositionState::Important:
            return 0.025f;
        case Position::PositionState::Immersed:
            return 0.0f;
    }
    // Reached only by a value outside the four states, which then counts as silent.
    return 0.0f;
}

void GenericEnvironmentAmbienceBehaviour::OnEnable() {
    if (Position::TesselPositionController* positions = Position::TesselPositionController::Instance()) {
        positions->m_OnPositionChanged.Add(this, &GenericEnvironmentAmbienceBehaviour::OnPositionChanged);
    }
}

void GenericEnvironmentAmbienceBehaviour::OnDisable() {
    if (Position::TesselPositionController* positions = Position::TesselPositionController::Instance()) {
        positions->m_OnPositionChanged.Remove(this, &GenericEnvironmentAmbienceBehaviour::OnPositionChanged);
    }
}

void GenericEnvironmentAmbienceBehaviour::OnPositionChanged(Position::UserPosition position, int32_t) {
    Position::TesselPositionController* positions = Position::TesselPositionController::Instance();
    if (!positions || !ambience) {
        return;
    }
    auto found = positions->PositionDict().find(position);
    // An unknown place or an empty entry keeps the level, and a fade already running goes on.
    if (found == positions->PositionDict().end() || !found->second) {
        return;
    }
    // Two fades would both write the volume, so the older one ends first. The new one starts from
    // the volume reached so far.
    m_VolumeFade.Kill();
    platform::Ref<platform::AudioSource> source = ambience;
    m_VolumeFade = platform::Tweens::To<float>(
        source.Get(), [source] { return source ? source->volume : 0.0f; },
        [source](const float& volume) {
            if (source) {
                source->volume = volume;
            }
        },
        VolumeFor(found->second->PositionState()), kFadeSeconds);
}

}  // namespace tessel
