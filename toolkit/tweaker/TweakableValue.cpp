/*
 * Reads and writes one reflected field afresh on each call and keeps no copy, so a result shows
 * the object's present value.
 */
#include "toolkit/tweaker/TweakableValue.h"

#include "platform/log/Log.h"
#include "platform/text/Format.h"

namespace Kettleforge::Tweaker {

platform::reflection::Box TweakableValue::Value() const {
    return sourceField->Get(source);
}

bool TweakableValue::SetValue(const platform::reflection::Box& value) const {
    if (!source.IsAlive()) {
        platform::Log::Warning("The object of tweakable field " + BaseFieldName() +
                               " is gone; its edited value was not written");
        return false;
    }
    return sourceField->Set(source, value);
}

bool TweakableValue::IsFieldType(const platform::reflection::TypeInfo& type) const {
    // Compares addresses, so it relies on there being one TypeInfo object per type.
    return ValueType() == &type;
}

std::string TweakableValue::ToString() const {
    platform::reflection::Box value = Value();
    // An empty value has no type, and its type text is then left blank.
    return platform::text::Format("FieldName: {0}; Value: {1}; Type: {2}", BaseFieldName(), value.ToText(),
                                  value.Type() ? value.Type()->Name() : std::string());
}

}  // namespace Kettleforge::Tweaker
