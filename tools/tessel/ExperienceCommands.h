#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the partner-experience script commands of the home scene:
//   experience start NAME   start the offered experience of that name (as choosing it in the
//                           carousel of the experience table does), for everyone in the room
//   experience exit         end the running experience, as its exit control does
//   experience list         log the experiences on offer
void RegisterExperienceCommands(ScriptRunner& runner);

}  // namespace tessel::runner
