#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Storage for the per-device values of every PerDevice<T>; each device owns one. Slots are created
// lazily on first access from that device.
class DeviceStatics {
public:
    struct SlotBase {
        virtual ~SlotBase() = default;
    };
    template <typename T>
    struct Slot : SlotBase {
        explicit Slot(const T& initial) : value(initial) {}
        T value;
    };

    ~DeviceStatics();
    // Drops every value (in reverse order of creation).
    void Clear();

    template <typename T>
    T& Get(size_t slot, const T& initial) {
        if (slot >= m_Slots.size()) {
            m_Slots.resize(slot + 1);
        }
        if (!m_Slots[slot]) {
            m_Slots[slot] = std::make_unique<Slot<T>>(initial);
            m_CreationOrder.push_back(slot);
        }
        return static_cast<Slot<T>*>(m_Slots[slot].get())->value;
    }

    static size_t AllocateSlot();

private:
    std::vector<std::unique_ptr<SlotBase>> m_Slots;
    std::vector<size_t> m_CreationOrder;
};

// The statics of the device the calling thread is working for (see Device::Current); code running
// outside any device uses one process-wide fallback store.
DeviceStatics& CurrentDeviceStatics();

// A static field of application code whose value is kept per device, so that two devices in one
// process never share it. Declare it where the static would be (`static inline PerDevice<int> Count;`)
// and use it like the value.
template <typename T>
class PerDevice {
public:
    PerDevice() : m_Slot(DeviceStatics::AllocateSlot()) {}
    explicit PerDevice(T initial) : m_Slot(DeviceStatics::AllocateSlot()), m_Initial(std::move(initial)) {}
    PerDevice(const PerDevice&) = delete;
    PerDevice& operator=(const PerDevice&) = delete;

    T& Get() const { return CurrentDeviceStatics().Get<T>(m_Slot, m_Initial); }
    T& operator*() const { return Get(); }
    T* operator->() const { return &Get(); }
    operator T&() const { return Get(); }

    PerDevice& operator=(const T& value) {
        Get() = value;
        return *this;
    }
    PerDevice& operator=(T&& value) {
        Get() = std::move(value);
        return *this;
    }

private:
    size_t m_Slot;
    T m_Initial{};
};

// One object of T per device, made by `make` on first use for that device and kept with its statics
// (Device::Statics()). Per-device services keep their instances in one: `X::Of(device)`.
template <typename T>
class PerDeviceObject {
public:
    template <typename Make>
    T& In(DeviceStatics& statics, Make&& make) const {
        std::shared_ptr<T>& object = statics.Get<std::shared_ptr<T>>(m_Slot, nullptr);
        if (!object) {
            object = make();
        }
        return *object;
    }

private:
    size_t m_Slot = DeviceStatics::AllocateSlot();
};

}  // namespace platform
