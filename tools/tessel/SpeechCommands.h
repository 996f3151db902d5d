#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers what the device's speech recognisers will hear (nothing of it reaches another device):
//   speech level N          the microphone level, 0 to 100, until changed
//   speech answer TEXT      the cloud recogniser's transcript for the next recording
//   speech partial TEXT     a running result of the on-device recogniser (the whole text so far)
//   speech final TEXT       its final result
//   speech error TEXT       an error while it records
//   speech auth STATUS      what it answers when asked for access: Authorized, Denied,
//                           NotDetermined or Restricted
//   speech available on|off whether it can be used now
//   speech device on|off    whether the device has one at all
//   say TEXT                all of it at once: TEXT as the cloud answer and, word by word, as
//                           running results and a final one, with the level at 60 for a second
void RegisterSpeechCommands(ScriptRunner& runner);

}  // namespace tessel::runner
