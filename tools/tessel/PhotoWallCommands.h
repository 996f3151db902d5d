#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the `photowall` script command, which drives the home room's family photo wall and logs
// what it shows:
//   photowall galleries FILE     the wall receives FILE as the family portal's galleries answer
//   photowall open INDEX         opens the viewer on a frame, as a click on it does
//   photowall rotate left|right  turns the open frame's photo a quarter
//   photowall select             the viewer's select-photo button
//   photowall close              closes the viewer
//   photowall state              logs the frames, the flat photos, both tables and the viewer
void RegisterPhotoWallCommands(ScriptRunner& runner);

}  // namespace tessel::runner
