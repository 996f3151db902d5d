#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the `training-ui` script command, which shows the training programme's UI kit and themes
// on a device and logs what they do:
//   training-ui screen             a floating panel of themed widgets in front of the user (after
//                                  `training-rig spawn`): a title, a button with an icon and a level bar
//   training-ui theme NAME         make a theme current ("default", "en", "zh"; others fall back)
//   training-ui locale LOCALE      make a locale current (en_US, zh_CN), which switches its theme
//   training-ui status             where the panel floats and how its widgets look
void RegisterTrainingUICommands(ScriptRunner& runner);

}  // namespace tessel::runner
