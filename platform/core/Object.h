#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Device;

// Shared by an object and every weak handle to it; `alive` turns false when the object is removed.
struct LifeBlock {
    bool alive = true;
};

// Base of everything that lives in a device's world (entities and components). It carries a name,
// an instance id and the life block that weak handles read.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t InstanceId() const { return m_InstanceId; }
    const std::shared_ptr<LifeBlock>& Life() const { return m_Life; }
    bool IsAlive() const { return m_Life->alive; }

protected:
    void MarkRemoved() { m_Life->alive = false; }
    friend class World;

private:
    std::shared_ptr<LifeBlock> m_Life;
    int64_t m_InstanceId;
};

}  // namespace platform
