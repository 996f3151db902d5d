#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the script commands of the developers' tuning panel (scene TweakerTest):
//   tweaker show | hide        open or close the panel of the example object
//   tweaker page NAME          press the button of the page NAME
//   tweaker save KEY           save the example object as the latest profile KEY
//   tweaker load KEY default|latest
//                              load a profile into the example object (the panel, when open, is
//                              closed first, so that its edits are written before the load, and
//                              opened again)
//   tweaker state              log every field of the example object
void RegisterTweakerCommands(ScriptRunner& runner);

}  // namespace tessel::runner
