#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the pet rabbit's script commands (while the pet experience runs on the device):
//   pet player    log the saved player: name, look seed and skin, hat, and the file it is kept in
//   pet hat ID    wear the hat ID (saved)
//   pet reset     a new look with another skin (saved)
//   pet throw carrot|toy|food   throw one from the camera, as with no swipe
//   pet word TEXT a word of 3D letters thrown ahead of the camera
void RegisterPetCommands(ScriptRunner& runner);

}  // namespace tessel::runner
