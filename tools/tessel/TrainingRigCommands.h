#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the `training-rig` script command, which puts the training programme's player rig on a
// device and logs what the rig and its controllers do:
//   training-rig spawn                 detect the headset, spawn its rig and raise the display rate
//   training-rig status                the rig's height, the active controller and what it holds
//   training-rig switch left|right     make the other controller the active one
//   training-rig attach NAME           attach a hand tool to the active controller
//   training-rig highlight INPUT       highlight a button of the active controller ("ButtonOneRight")
//   training-rig pause on|off          pause the rig (only the "Water" layer stays visible)
//   training-rig vibrate N FREQ STRENGTH CODE   a pulse pattern on a touch controller (1 left, 2 right)
// The headset's own `recenter` makes the rig report the user's height again, and its `press trigger
// left` makes the left controller the active one (a second press counts as a trigger press).
void RegisterTrainingRigCommands(ScriptRunner& runner);

}  // namespace tessel::runner
