#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tools/tessel/TrainingCommands.h"
#include "tools/trainingbackend/TrainingBackend.h"

namespace tessel::runner {

// The headset-platform user id of the bundled sample device's owner.
inline constexpr uint64_t kSampleUserId = 1000000000000001ull;

// Signs the headset owner of the bundled sample device in with the headset-platform stand-in (known
// to the shared service first), as the runner does before the start scene loads.
void SignInSampleUser();

// Starts the project's training backend on loopback with a sample trainee of a fresh password (never
// logged), and
// points both training hosts at it in `overrides` (the OAuth client secrets are taken from there when
// set). Fills `sample` with the trainee's sign-in.
std::unique_ptr<trainingbackend::TrainingBackend> StartTrainingBackend(
    std::map<std::string, std::string>& overrides, std::optional<TrainingSampleUser>& sample);

}  // namespace tessel::runner
