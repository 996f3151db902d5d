#pragma once

#include "platform/core/Behaviour.h"

// A marker that templates may carry; it does nothing.
class TweakableFieldTabContainer : public platform::Behaviour {};
