/*
 * Turns the mangled name of a type into a readable, dotted one, and falls back to the raw name
 * when demangling fails.
 */
#include "platform/core/TypeName.h"

#include <cxxabi.h>
#include <cstdlib>

namespace platform {

std::string TypeFullName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc; free also accepts the null of a failed
    // call.
    std::free(demangled);
    if (name.starts_with("tessel::")) {
        name.erase(0, 8);
    }
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace platform
