#pragma once

namespace Kettleforge::Pooling {

// Implemented by components of pooled objects that want to hear about pooling.
class IPoolableComponent {
public:
    virtual ~IPoolableComponent() = default;
    // The copy was just made.
    virtual void OnComponentCreated() {}
    // The copy is handed out.
    virtual void InitComponent() {}
    // The copy is taken back.
    virtual void DeInitComponent() {}
    virtual bool InUse() const = 0;
};

}  // namespace Kettleforge::Pooling
