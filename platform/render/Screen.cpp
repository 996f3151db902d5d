#include "platform/render/Screen.h"

#include <algorithm>
#include <memory>

#include "platform/core/PerDevice.h"

namespace platform {
namespace {

struct ScreenState {
    int32_t width = Screen::kDefaultWidth;
    int32_t height = Screen::kDefaultHeight;
    // Made on first use: a default value made here would be copied, and shared, into every device.
    std::shared_ptr<Event<>> sizeChanged;
};

PerDevice<ScreenState> s_ScreenState;

}  // namespace

int32_t Screen::Width() {
    return s_ScreenState->width;
}

int32_t Screen::Height() {
    return s_ScreenState->height;
}

Event<>& Screen::OnSizeChanged() {
    ScreenState& state = s_ScreenState;
    if (!state.sizeChanged) {
        state.sizeChanged = std::make_shared<Event<>>();
    }
    return *state.sizeChanged;
}

void Screen::SetSize(int32_t width, int32_t height) {
    ScreenState& state = s_ScreenState;
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (state.width == width && state.height == height) {
        return;
    }
    state.width = width;
    state.height = height;
    if (std::shared_ptr<Event<>> sizeChanged = state.sizeChanged) {  // kept while a listener resizes again
        sizeChanged->Invoke();
    }
}

}  // namespace platform
