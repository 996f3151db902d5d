/*
 * Keeps the table from run-time type ids to type records, and answers the questions a record can
 * be asked. TypeOf builds each record and passes it to Remember, after which Find can reach it
 * from a bare type id. Enumeration and class queries go through the function pointers in
 * Operations, where null means that the type has no such ability.
 */
#include "platform/reflection/TypeInfo.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "platform/reflection/Box.h"

namespace platform::reflection {

namespace {

struct TypeTable {
    std::mutex lock;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

// Built on first use, so registration from another file's static initialiser finds it ready.
TypeTable& Types() {
    static TypeTable table;
    return table;
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& id, std::string name, Operations operations)
    : m_Id(id), m_Name(std::move(name)), m_Operations(operations) {}

std::vector<std::string> TypeInfo::EnumMemberNames() const {
    return m_Operations.enumNames ? m_Operations.enumNames() : std::vector<std::string>();
}

std::optional<Box> TypeInfo::ParseEnum(std::string_view name) const {
    if (!m_Operations.parseEnum) {
        return std::nullopt;
    }
    std::optional<std::any> value = m_Operations.parseEnum(name);
    if (!value) {
        return std::nullopt;
    }
    Box box;
    box.m_Value = std::move(*value);
    // An enumeration is no handle, so the stored type and the run-time type are the same record.
    box.m_Stored = this;
    box.m_Type = this;
    return box;
}

const ClassInfo* TypeInfo::Class() const {
    return m_Operations.describedClass ? m_Operations.describedClass() : nullptr;
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
    TypeTable& table = Types();
    std::lock_guard guard(table.lock);
    auto found = table.byId.find(std::type_index(id));
    return found == table.byId.end() ? nullptr : found->second;
}

namespace detail {

std::string BuiltInName(const std::type_info& id) {
    if (id == typeid(int32_t)) {
        return "Int32";
    }
    if (id == typeid(int64_t)) {
        return "Int64";
    }
    if (id == typeid(float)) {
        return "Single";
    }
    if (id == typeid(double)) {
        return "Double";
    }
    if (id == typeid(bool)) {
        return "Boolean";
    }
    if (id == typeid(std::string)) {
        return "String";
    }
    return TypeFullName(id);
}

const TypeInfo& Remember(const TypeInfo& type) {
    TypeTable& table = Types();
    std::lock_guard guard(table.lock);
    // The table stores only the address, so the record must live as long as the program; TypeOf's
    // static does. An id already present keeps its first record.
    table.byId.emplace(std::type_index(type.Id()), &type);
    return type;
}

std::string FloatText(double value, bool single) {
    // Widening a float to double is exact, so the cast gets the same float back, and 0.1f is not
    // formatted as 0.10000000149.
    return single ? text::FormatNumber(static_cast<float>(value)) : text::FormatNumber(value);
}

}  // namespace detail

}  // namespace platform::reflection
