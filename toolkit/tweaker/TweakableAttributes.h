#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflection/Attribute.h"

namespace Kettleforge::Tweaker {

// The attributes a tweakable class and its fields carry. They are made when the class describes its
// fields and read by the tweak panels; a class or field may carry several.

// Class attributes. A value whose run-time type carries one of this family is a nested tweakable
// object: its own public fields get widgets.
class TweakableClassAttribute : public platform::reflection::Attribute {};

// Prefixes the headers of the class's groups.
class TweakableClassLabelAttribute : public TweakableClassAttribute {
public:
    explicit TweakableClassLabelAttribute(std::string uiLabel) : UILabel(std::move(uiLabel)) {}
    std::string UILabel;
};

// One page of the class's panel: its name (shown on its button, and its key) and the group keys it
// holds in display order. Without groups set, the first read makes and keeps ["DefaultGroup"].
class TweakablePageAttribute : public TweakableClassAttribute {
public:
    static constexpr const char* kDefaultGroup = "DefaultGroup";

    explicit TweakablePageAttribute(std::string uiPageLabel) : UIPageLabel(std::move(uiPageLabel)) {}

    const std::vector<std::string>& GroupsInOrder() const;
    void SetGroupsInOrder(std::vector<std::string> groups) { m_GroupsInOrder = std::move(groups); }

    std::string UIPageLabel;

private:
    mutable std::optional<std::vector<std::string>> m_GroupsInOrder;
};

// Field attributes: a field is a candidate for a widget only when it carries one of this family.
class TweakableFieldAttribute : public platform::reflection::Attribute {};

// The widget's label, its group (empty means the default group "*"), a hint nothing reads, and its
// place in the group (ascending).
class TweakableFieldLabelsAttribute : public TweakableFieldAttribute {
public:
    explicit TweakableFieldLabelsAttribute(std::string uiLabel = {}, std::string uiGroup = {},
                                           int32_t order = 0, std::string uiHint = {})
        : UILabel(std::move(uiLabel)), UIGroup(std::move(uiGroup)), UIHint(std::move(uiHint)), Order(order) {}

    std::string UILabel;
    std::string UIGroup;
    std::string UIHint;
    int32_t Order = 0;
};

// A range for sliders. Min never passes Max: a setter that would make it so logs the error and leaves
// the range as it was (set Max first when raising both).
class TweakableRangeAttribute : public TweakableFieldAttribute {
public:
    float Min() const { return m_Min; }
    float Max() const { return m_Max; }
    bool SetMin(float min);
    bool SetMax(float max);

    bool WholeNumbersOnly = false;

private:
    float m_Min = std::numeric_limits<float>::lowest();
    float m_Max = std::numeric_limits<float>::max();
};

// The texts a dropdown offers, in order.
class TweakableChoiceListAttribute : public TweakableFieldAttribute {
public:
    explicit TweakableChoiceListAttribute(std::vector<std::string> allowedValues)
        : AllowedValues(std::move(allowedValues)) {}
    std::vector<std::string> AllowedValues;
};

}  // namespace Kettleforge::Tweaker
