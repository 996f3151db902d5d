/*
 * Resolves button names through the per-device key map, then asks the current HeadsetRuntime about
 * the key found. A name without a key reads as not pressed.
 */
#include "platform/headset/InputButtons.h"

#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"

namespace platform {

std::optional<KeyCode> InputButtons::KeyFor(const std::string& name) {
    const auto& keys = config_->keys;
    auto found = keys.find(name);
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}

std::optional<KeyCode> InputButtons::Lookup(const std::string& name) {
    std::optional<KeyCode> key = KeyFor(name);
    // insert reports true only the first time a name goes into the set, so a name polled every
    // frame logs one error. KeyFor skips this and stays silent.
    if (!key && config_->reportedUnknown.insert(name).second) {
        Log::Error("Input button " + name + " is not set up");
    }
    return key;
}

bool InputButtons::GetButton(const std::string& name) {
    std::optional<KeyCode> key = Lookup(name);
    return key && HeadsetRuntime::Current().GetKey(*key);
}

bool InputButtons::GetButtonDown(const std::string& name) {
    std::optional<KeyCode> key = Lookup(name);
    return key && HeadsetRuntime::Current().GetKeyDown(*key);
}

void InputButtons::Map(const std::string& name, KeyCode key) {
    config_->keys[name] = key;
}

}  // namespace platform
