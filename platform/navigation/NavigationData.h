#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/navigation/NavMeshContent.h"

namespace platform {

class NavigationSystem;

// A piece of navigation data: the content of its last finished build. A build replaces the
// content in place, so a handle of added data stays valid across rebuilds. Pieces of data are
// never joined with each other; only links join them.
class NavigationData {
public:
    NavigationData() = default;

    // Null before the first finished build.
    const std::shared_ptr<const NavMeshContent>& Content() const { return m_Content; }
    // Changes with every finished build.
    uint64_t Version() const { return m_Version; }

private:
    friend class NavigationSystem;
    void Replace(std::shared_ptr<const NavMeshContent> content) {
        m_Content = std::move(content);
        ++m_Version;
    }

    std::shared_ptr<const NavMeshContent> m_Content;
    uint64_t m_Version = 0;
};

// A handle of data added to a device's navigation system, or of a link. It reads as invalid once
// the data or link was removed, or the system is gone; it never dangles.
class NavHandle {
public:
    NavHandle() = default;

    bool Valid() const;
    int32_t Id() const { return m_Id; }
    // The object the handle was made for (weak; null when gone or never set).
    Object* Owner() const;
    void SetOwner(Object* owner);
    // Removes the data or link from its system; harmless when already removed.
    void Remove();

    friend bool operator==(const NavHandle& a, const NavHandle& b) {
        return a.m_Id == b.m_Id && a.m_Kind == b.m_Kind;
    }

protected:
    enum class Kind : int32_t { None, Data, Link };
    NavHandle(std::weak_ptr<NavigationSystem> system, Kind kind, int32_t id)
        : m_System(std::move(system)), m_Kind(kind), m_Id(id) {}

private:
    std::weak_ptr<NavigationSystem> m_System;
    Kind m_Kind = Kind::None;
    int32_t m_Id = 0;
};

class NavDataHandle : public NavHandle {
public:
    NavDataHandle() = default;

private:
    friend class NavigationSystem;
    NavDataHandle(std::weak_ptr<NavigationSystem> system, int32_t id)
        : NavHandle(std::move(system), Kind::Data, id) {}
};

class NavLinkHandle : public NavHandle {
public:
    NavLinkHandle() = default;

private:
    friend class NavigationSystem;
    NavLinkHandle(std::weak_ptr<NavigationSystem> system, int32_t id)
        : NavHandle(std::move(system), Kind::Link, id) {}
};

}  // namespace platform
