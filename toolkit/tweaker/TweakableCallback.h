#pragma once

#include <functional>

namespace Kettleforge::Tweaker {

// Held as the value of a field: the field gets a button that runs it.
struct TweakableCallback {
    std::function<void()> call;
    void operator()() const {
        if (call) {
            call();
        }
    }
};

// Held as the value of a field: the field gets a number input and a button that runs it with the
// typed number.
struct TweakableCallbackFloat {
    std::function<void(float f)> call;
    void operator()(float f) const {
        if (call) {
            call(f);
        }
    }
};

}  // namespace Kettleforge::Tweaker
