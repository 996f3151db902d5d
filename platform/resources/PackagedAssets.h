#pragma once

#include <functional>
#include <string>

namespace platform {

class Entity;

// What an asynchronous instantiation of a packaged object delivered: the new instance, or why there
// is none.
struct PackagedLoad {
    std::string reference;
    Entity* instance = nullptr;
    std::string error;

    bool Succeeded() const { return instance != nullptr; }
};

// The packaged objects of the current device: object templates instantiated by reference, beside the
// synchronous Resources::InstantiateTemplate. The instance is made, and the completion called, on a
// later frame, never inside the call that asked for it. Instances are released through here.
class PackagedAssets {
public:
    using Completion = std::function<void(const PackagedLoad&)>;

    // Instantiates the template `reference` (no parent) on a later frame and hands it to
    // `completion`; a reference that names no template completes as a failure.
    static void InstantiateAsync(const std::string& reference, Completion completion);
    // Destroys an instance made here (at the end of the frame, as every destroy).
    static void Release(Entity* instance);
    // Loads asked for whose completion has not run yet (held ones included).
    static int PendingLoads();

    // For tests and the runner: loads of `reference` wait while it is held back, until it is let go.
    static void HoldBack(const std::string& reference);
    static void LetGo(const std::string& reference);
    // Loads of `reference` fail while set.
    static void SetFailing(const std::string& reference, bool failing);
};

}  // namespace platform
