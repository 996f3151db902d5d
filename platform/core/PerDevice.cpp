#include "platform/core/PerDevice.h"

#include <atomic>

#include "platform/core/Device.h"

namespace platform {

DeviceStatics::~DeviceStatics() {
    Clear();
}

void DeviceStatics::Clear() {
    // Values may refer to one another: drop them newest first, each slot cleared before it is freed.
    while (!m_CreationOrder.empty()) {
        size_t slot = m_CreationOrder.back();
        m_CreationOrder.pop_back();
        auto doomed = std::move(m_Slots[slot]);
        doomed.reset();
    }
    m_Slots.clear();
}

size_t DeviceStatics::AllocateSlot() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1);
}

DeviceStatics& CurrentDeviceStatics() {
    if (Device* device = Device::Current()) {
        return device->Statics();
    }
    static DeviceStatics outsideAnyDevice;
    return outsideAnyDevice;
}

}  // namespace platform
