#pragma once

#include <string>

#include "platform/reflection/Reflection.h"

namespace Kettleforge::Tweaker {

// The handle of one field of one object. It does not own the object and holds it weakly: once the
// component that holds the object has been removed, reading gives no value and writing is dropped
// with a warning, so a widget that commits while it is torn down never writes freed memory.
class TweakableValue {
public:
    TweakableValue(platform::reflection::ObjectRef source, const platform::reflection::FieldInfo& sourceField)
        : source(std::move(source)), sourceField(&sourceField) {}

    platform::reflection::Box Value() const;
    // False when the object is gone or the value does not fit the field.
    bool SetValue(const platform::reflection::Box& value) const;

    // Whether the run-time type of the field's current value (not its declared type) is `type`.
    bool IsFieldType(const platform::reflection::TypeInfo& type) const;
    const platform::reflection::TypeInfo* ValueType() const { return Value().Type(); }
    const std::string& BaseFieldName() const { return sourceField->Name(); }
    bool IsSourceAlive() const { return source.IsAlive(); }

    // "FieldName: IntVal; Value: 5; Type: Int32".
    std::string ToString() const;

    platform::reflection::ObjectRef source;
    const platform::reflection::FieldInfo* sourceField;
};

}  // namespace Kettleforge::Tweaker
