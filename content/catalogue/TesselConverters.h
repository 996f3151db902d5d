#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "platform/json/Json.h"

namespace TesselConverters {

template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V, class C, class A>
struct IsDictionary<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsDictionary<std::unordered_map<K, V, H, E, A>> : std::true_type {};

// Claims dictionaries but reads and writes none of them, so a reader that has it registered reads
// and writes dictionaries the default way. Its own read and write fail if anything calls them.
class DictionaryDefaultConverter {
public:
    template <class T>
    static constexpr bool CanConvert() {
        return IsDictionary<T>::value;
    }
    static constexpr bool CanRead() { return false; }
    static constexpr bool CanWrite() { return false; }

    template <class T>
    static bool ReadJson(const platform::json::Json&, T&, std::string& error) {
        error = "not implemented";
        return false;
    }
    template <class T>
    static bool WriteJson(const T&, platform::json::OrderedJson&, std::string& error) {
        error = "not implemented";
        return false;
    }
};

// Reads `value` into `out` through a registered converter when it claims T and can read it, and
// otherwise the default way (`readDefault(value, out, error)`).
template <class Converter, class T, class DefaultReader>
bool ReadWithConverter(const Converter& converter, const platform::json::Json& value, T& out,
                       std::string& error, DefaultReader&& readDefault) {
    if constexpr (Converter::template CanConvert<T>()) {
        if (converter.CanRead()) {
            return converter.ReadJson(value, out, error);
        }
    }
    return readDefault(value, out, error);
}

}  // namespace TesselConverters
