#pragma once

namespace tessel {

// Registers every scene and object template of the app with the platform's registries. The runner
// and tests call it once before loading the start scene.
void RegisterAppScenes();

}  // namespace tessel
