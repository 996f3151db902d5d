#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The readable name of a type: "Kettleforge.Profiler" for Kettleforge::Profiler. Namespaces are joined
// with '.', and the app's own namespace `tessel` is left out, so a type the app declares without a
// namespace reads as its bare name.
std::string TypeFullName(const std::type_info& type);

template <typename T>
std::string TypeFullName() {
    return TypeFullName(typeid(T));
}

}  // namespace platform
