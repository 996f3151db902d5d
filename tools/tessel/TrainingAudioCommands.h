#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the `training-audio` script command, which drives the training programme's audio hub and
// start countdown on a device and logs what they do:
//   training-audio music SCENE              cross-fade to the music of a scene ("quenda" plays Onboarding)
//   training-audio sfx NAME [X Y Z]         play an interface sound (Click, Hover, Login, ...), at a point
//   training-audio volume music|sfx LEVEL   set a volume level from 0 to 1 (stored as the settings do)
//   training-audio countdown [SECONDS]      count down from SECONDS (3 by default) and log each label
void RegisterTrainingAudioCommands(ScriptRunner& runner);

}  // namespace tessel::runner
