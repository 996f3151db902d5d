/*
 * Finds members of a JSON object and converts single values to bool, integer, double or string,
 * accepting other JSON types where they can stand for the wanted one. The header's templates pick
 * a converter by field type and pass the field's own limits to the integer ones. Each converter
 * writes its output only when it returns true; otherwise it sets the error text, which
 * JsonReader::Read records after the member name. JsonNumberOfFloat serves the opposite direction
 * and prepares floats for JsonWriter.
 */
#include "platform/json/JsonReader.h"

#include <charconv>

#include "platform/json/JsonWriter.h"

#include "platform/text/CaseMapping.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/NumberParse.h"

namespace platform::json {

double JsonNumberOfFloat(float value) {
    // Infinities and NaN are only widened; they have no decimal digits to go through.
    if (!std::isfinite(value)) {
        return value;
    }
    // to_chars gives the shortest text that identifies the float, and reading that text as a
    // double gives the nearest double: 0.1f becomes "0.1" and then 0.1, where a plain widening
    // would give 0.10000000149011612.
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double widened = value;
    std::from_chars(buffer, end, widened);
    return widened;
}

// The returned pointer refers into the viewed object, so it is valid only while that object lives
// unchanged. A reader built on a non-object has a null m_Object and finds nothing.
const Json* JsonReader::Find(std::string_view name) const {
    if (m_Object == nullptr) {
        return nullptr;
    }
    auto exact = m_Object->find(name);
    if (exact != m_Object->end()) {
        return &*exact;
    }
    if (m_Match == NameMatch::Exact) {
        return nullptr;
    }
    // Linear scan, reached only when the exact lookup fails. Json iterates in sorted key order, so
    // if several keys differ only in case the first in that order wins: looking up "Level" among
    // "LEVEL" and "level" gives "LEVEL".
    for (auto it = m_Object->begin(); it != m_Object->end(); ++it) {
        if (text::EqualsIgnoreCase(it.key(), name)) {
            return &*it;
        }
    }
    return nullptr;
}

namespace detail {
namespace {

// Both powers of two are exact as doubles, while the largest int64 and uint64 values are not and
// would round up to them. The range checks therefore use a strict < against these limits before
// casting, as casting an out-of-range double is undefined.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;

std::string OutOfRange(const Json& value) {
    return "number " + value.dump() + " is out of range";
}

}  // namespace

std::string TypeName(const Json& value) {
    return value.type_name();
}

bool ReadBool(const Json& value, bool& out, std::string& error) {
    if (value.is_boolean()) {
        out = value.get<bool>();
        return true;
    }
    // Also true for unsigned values. Floats are not accepted, so 1 reads as true but 1.0 is an
    // error.
    if (value.is_number_integer()) {
        out = value.get<int64_t>() != 0;
        return true;
    }
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        if (text::EqualsIgnoreCase(s, "true") || text::EqualsIgnoreCase(s, "false")) {
            out = text::EqualsIgnoreCase(s, "true");
            return true;
        }
    }
    error = "expected a boolean, got " +
            (value.is_string() ? "\"" + value.get<std::string>() + "\"" : TypeName(value));
    return false;
}

// Leaves number empty when the value does not fit int64 at all, so that one check at the end
// reports both that case and a value outside min..max. The unsigned comparison relies on max not
// being negative.
bool ReadSigned(const Json& value, int64_t min, int64_t max, int64_t& out, std::string& error) {
    std::optional<int64_t> number;
    // Must come before is_number_integer, which is true for unsigned values too; a huge unsigned
    // value would otherwise wrap to a negative one. With an int32 field, 3000000000 exceeds max
    // here and ends as out of range.
    if (value.is_number_unsigned()) {
        uint64_t u = value.get<uint64_t>();
        if (u <= static_cast<uint64_t>(max)) {
            number = static_cast<int64_t>(u);
        }
    } else if (value.is_number_integer()) {
        number = value.get<int64_t>();
    } else if (value.is_number_float()) {
        double d = value.get<double>();
        // 5.0 passes and 5.5 does not. NaN also fails here, since it never equals itself; infinity
        // passes and is stopped by the range test below.
        if (std::trunc(d) != d) {
            error = "expected an integer, got " + value.dump();
            return false;
        }
        if (d >= -kTwoTo63 && d < kTwoTo63) {
            number = static_cast<int64_t>(d);
        }
    } else if (value.is_string()) {
        number = text::TryParseInt64(value.get_ref<const std::string&>());
        if (!number) {
            error = "expected an integer, got \"" + value.get<std::string>() + "\"";
            return false;
        }
    } else {
        error = "expected an integer, got " + TypeName(value);
        return false;
    }
    if (!number || *number < min || *number > max) {
        error = OutOfRange(value);
        return false;
    }
    out = *number;
    return true;
}

bool ReadUnsigned(const Json& value, uint64_t max, uint64_t& out, std::string& error) {
    std::optional<uint64_t> number;
    if (value.is_number_unsigned()) {
        number = value.get<uint64_t>();
    } else if (value.is_number_integer()) {
        error = OutOfRange(value);  // a negative number
        return false;
    } else if (value.is_number_float()) {
        double d = value.get<double>();
        if (std::trunc(d) != d) {
            error = "expected an integer, got " + value.dump();
            return false;
        }
        // Negative and too large floats leave number empty and are reported as out of range below.
        if (d >= 0 && d < kTwoTo64) {
            number = static_cast<uint64_t>(d);
        }
    } else if (value.is_string()) {
        number = text::TryParseUInt64(value.get_ref<const std::string&>());
        if (!number) {
            error = "expected an unsigned integer, got \"" + value.get<std::string>() + "\"";
            return false;
        }
    } else {
        error = "expected an integer, got " + TypeName(value);
        return false;
    }
    if (!number || *number > max) {
        error = OutOfRange(value);
        return false;
    }
    out = *number;
    return true;
}

bool ReadDouble(const Json& value, double& out, std::string& error) {
    if (value.is_number()) {
        out = value.get<double>();
        return true;
    }
    if (value.is_string()) {
        if (auto number = text::TryParseDouble(value.get_ref<const std::string&>())) {
            out = *number;
            return true;
        }
        error = "expected a number, got \"" + value.get<std::string>() + "\"";
        return false;
    }
    error = "expected a number, got " + TypeName(value);
    return false;
}

bool ReadString(const Json& value, std::string& out, std::string& error) {
    if (value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    // Tested before is_number, which is true for floats as well; the integers left for that branch
    // are dumped as plain digits.
    if (value.is_number_float()) {
        out = text::FormatNumber(value.get<double>(), "R");
        return true;
    }
    if (value.is_number()) {
        out = value.dump();
        return true;
    }
    if (value.is_boolean()) {
        // Capitalised, yet ReadBool still takes the text back because it ignores case.
        out = value.get<bool>() ? "True" : "False";
        return true;
    }
    error = "expected a string, got " + TypeName(value);
    return false;
}

}  // namespace detail
}  // namespace platform::json
