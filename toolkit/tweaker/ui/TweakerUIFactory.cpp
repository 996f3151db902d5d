/*
 * Turns the attributes of a reflected object into pages, group containers and field widgets. For
 * each marked field the kind of widget is chosen from the value's type and the field's attributes,
 * a group container is found or made, and the template is instantiated in it and configured. A
 * nested object runs through the same path again while its holder field lies on sourceStack, which
 * changes its headers and the page it lands on. The pages and groups gathered along the way belong
 * to one factory, so a new showing starts with a new factory.
 */
#include "toolkit/tweaker/ui/TweakerUIFactory.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "toolkit/tweaker/TweakableAttributes.h"
#include "toolkit/tweaker/TweakableCallback.h"
#include "toolkit/tweaker/TweakableValue.h"
#include "toolkit/tweaker/ui/TweakableFieldDropdown.h"
#include "toolkit/tweaker/ui/TweakableFieldGroupContainer.h"
#include "toolkit/tweaker/ui/TweakableFieldMinMaxSlider.h"
#include "toolkit/tweaker/ui/TweakableFieldSlider.h"
#include "toolkit/tweaker/ui/TweakableUIPage.h"
#include "toolkit/util/MinMaxFloatPair.h"

namespace Kettleforge::Tweaker::UI {

using platform::reflection::Box;
using platform::reflection::FieldInfo;
using platform::reflection::ObjectRef;
using platform::reflection::TypeInfo;
using platform::reflection::TypeOf;

namespace {

// False for a null type and for one without class information. The lookup is not the exact one, so
// a more special class attribute counts as well: the tests' Inner record carries just a class
// label and is nested.
bool IsNestedTweakable(const TypeInfo* type) {
    return type && type->Class() && !type->Class()->ClassAttributesOf<TweakableClassAttribute>().empty();
}

const TweakableFieldLabelsAttribute* LabelsOf(const FieldInfo& field) {
    return field.FirstExact<TweakableFieldLabelsAttribute>();
}

template <class Widget>
Widget* WidgetOn(platform::Entity* instance) {
    return instance->GetComponentInChildren<Widget>(true);
}

// A slider of either kind takes the field and the range attribute's settings.
template <class Slider>
bool ConfigureRange(AbstractTweakableFieldTweaker*& configured, Slider* slider, const TweakableValue& value,
                    const TweakableRangeAttribute* range) {
    // Both the widget and the range are needed. On failure configured stays null, and AddWidget
    // destroys the instance.
    if (!slider || !range) {
        return false;
    }
    slider->SetSourceValue(value);
    slider->ForceUseWholeNumbers = range->WholeNumbersOnly;
    slider->SetRange(MinMaxFloatPair(range->Min(), range->Max()));
    configured = slider;
    return true;
}

}  // namespace

TweakerUIFactory::TweakerUIFactory(platform::Entity* uiParent, TweakerUIPrefabCollection prefabCollection)
    : uiParent(uiParent), prefabCollection(std::move(prefabCollection)) {}

void TweakerUIFactory::AssembleUI(const ObjectRef& source) {
    if (!source.IsAlive()) {
        return;
    }
    // Pages come before the fields, because GroupFor picks a page at the moment it makes a
    // container. A nested object passes here too, so pages declared on its class join the same
    // list.
    MakePages(source);
    for (const FieldInfo* field : source.Class()->Fields()) {
        if (!field->AttributesOf<TweakableFieldAttribute>().empty()) {
            AddField(source, *field);
        }
    }
}

void TweakerUIFactory::MakePages(const ObjectRef& source) {
    std::optional<std::string> prefab = prefabCollection.PrefabForType(TweakUIType::Page);
    // Without a page template the fields are still built, since AssembleUI goes on. Their groups
    // then end up directly under the ui parent.
    if (!prefab) {
        platform::Log::Info("No prefab");
        return;
    }
    for (const TweakablePageAttribute* attribute :
         source.Class()->ExactClassAttributes<TweakablePageAttribute>()) {
        platform::Entity* instance = platform::Instantiate(*prefab, uiParent.Get());
        if (!instance) {
            return;
        }
        auto* page = instance->GetComponent<TweakableUIPage>();
        if (!page) {
            platform::Log::Error("Your page prefab doesn't have a page component");
            platform::DestroyImmediate(instance);
            return;
        }
        page->pageName = attribute->UIPageLabel;
        const std::vector<std::string>& keys = attribute->GroupsInOrder();
        // Appended, so group keys already set in the page template stay in front of the declared
        // ones.
        page->groupKeys.insert(page->groupKeys.end(), keys.begin(), keys.end());
        pages.emplace_back(page);
    }
}

// The order of the tests decides where several fit: an enum or bool becomes a dropdown even with a
// range, and a number with both a range and a choice list becomes a slider. The value must have a
// type, which AddField checks first. For a nested object this also builds all its widgets and then
// answers None, as the holder field gets no widget of its own.
TweakUIType TweakerUIFactory::KindOf(const ObjectRef& source, const FieldInfo& field, const Box& value) {
    const TypeInfo* type = value.Type();
    const bool hasRange = field.FirstExact<TweakableRangeAttribute>() != nullptr;
    const bool isNumber = type == &TypeOf<float>() || type == &TypeOf<int32_t>();
    if (type->IsEnum() || type == &TypeOf<bool>()) {
        return TweakUIType::Dropdown;
    }
    if (hasRange && isNumber) {
        return TweakUIType::Slider;
    }
    // Tested before plain text, so a string with a choice list gets a dropdown and a string
    // without one a text input.
    if (field.FirstExact<TweakableChoiceListAttribute>()) {
        return TweakUIType::Dropdown;
    }
    if (type == &TypeOf<MinMaxFloatPair>()) {
        if (hasRange) {
            return TweakUIType::DoubleSlider;
        }
        platform::Log::Error("You have a minmax pair, but no range attribute. Can't tweak: " + field.Name());
        return TweakUIType::None;
    }
    if (isNumber || type == &TypeOf<std::string>()) {
        return TweakUIType::TextInput;
    }
    if (type == &TypeOf<TweakableCallback>()) {
        return TweakUIType::CallbackButton;
    }
    if (type == &TypeOf<TweakableCallbackFloat>()) {
        return TweakUIType::FloatInputWithCallbackButton;
    }
    if (IsNestedTweakable(type)) {
        if (ObjectRef nested = field.Nested(source)) {
            // The stack must hold the holder while its object is built, since GroupFor reads the
            // header and the page from it. Popping afterwards gives the owner's next fields their
            // own headers again.
            sourceStack.push_back(&field);
            AssembleUI(nested);
            sourceStack.pop_back();
        } else {
            platform::Log::Error("Cannot Tweak field " + field.Name() +
                                 ": only records held by value are nested");
        }
        return TweakUIType::None;
    }
    platform::Log::Error("You are trying to use tweaker with an unsupported type...for field: " +
                         field.Name());
    return TweakUIType::None;
}

void TweakerUIFactory::AddField(const ObjectRef& source, const FieldInfo& field) {
    Box value = field.Get(source);
    if (!value.Type()) {
        // The widget's kind comes from the value, so a field that holds nothing cannot get one.
        platform::Log::Error("Cannot Tweak field " + field.Name() + " Because it holds no value");
        return;
    }
    TweakUIType kind = KindOf(source, field, value);
    if (kind != TweakUIType::None) {
        std::optional<std::string> prefab = prefabCollection.PrefabForType(kind);
        if (!prefab) {
            platform::Log::Error("Cannot make a tweaker for " + field.Name() +
                                 " Because we dont have a prefab for type: " + platform::EnumToString(kind));
        } else {
            AddWidget(source, field, kind, *prefab);
        }
    } else if (!IsNestedTweakable(value.Type())) {
        // None for a nested object means its widgets were handled in KindOf, so it is not reported
        // here. Other kinds of None add this line to the one KindOf logged, so an unsupported
        // field leaves two messages.
        platform::Log::Error("Cannot Tweak field " + field.Name() +
                             " Because we don't have a UI for it. Field type: " + value.Type()->Name());
    }
}

void TweakerUIFactory::AddWidget(const ObjectRef& source, const FieldInfo& field, TweakUIType kind,
                                 const std::string& prefab) {
    TweakableValue value(source, field);
    // The container comes first because the widget is instantiated as its child.
    TweakableFieldGroupContainer* group = GroupFor(source, field);
    if (!group) {
        platform::Log::Info("Wont add antyhing without group containers..");
        return;
    }
    platform::Entity* instance = platform::Instantiate(prefab, group->entity());
    if (!instance) {
        return;
    }
    // Named after its field, so that tools and scripts can find one widget among many clones.
    instance->SetName(field.Name());
    AbstractTweakableFieldTweaker* widget = nullptr;
    if (!Configure(widget, instance, kind, field, value)) {
        platform::Log::Error("failed to setup tweaker");
        platform::DestroyImmediate(instance);
        return;
    }
    // Not null here: GroupFor returns no group for a field without labels, and that case has
    // already left.
    const TweakableFieldLabelsAttribute* labels = LabelsOf(field);
    widget->SetLabelString(labels->UILabel);
    widget->SetOrder(labels->Order);
    // Runs last, when the widget has its field, its range or choices, its label and its order.
    widget->Setup();
}

bool TweakerUIFactory::Configure(AbstractTweakableFieldTweaker*& configured, platform::Entity* instance,
                                 TweakUIType kind, const FieldInfo& field, const TweakableValue& value) {
    const TweakableRangeAttribute* range = field.FirstExact<TweakableRangeAttribute>();
    switch (kind) {
        case TweakUIType::Dropdown: {
            auto choiceLists = field.ExactAttributes<TweakableChoiceListAttribute>();
            const TypeInfo* type = value.ValueType();
            // An enum or bool may go without a choice list; other types have nothing to choose
            // from then. If a list is given, the first one is used, for an enum or bool as well.
            if (choiceLists.empty() && !type->IsEnum() && type != &TypeOf<bool>()) {
                platform::Log::Error(
                    "You have a choice field specified but have not supplied a choice attribute for " +
                    field.Name() + "!");
                return false;
            }
            auto* dropdown = WidgetOn<TweakableFieldDropdown>(instance);
            if (!dropdown) {
                return false;
            }
            dropdown->SetSourceValue(value);
            if (!choiceLists.empty()) {
                dropdown->SetValueChoices(choiceLists.front()->AllowedValues);
            }
            configured = dropdown;
            return true;
        }
        case TweakUIType::Slider:
            return ConfigureRange(configured, WidgetOn<TweakableFieldSlider>(instance), value, range);
        case TweakUIType::DoubleSlider:
            return ConfigureRange(configured, WidgetOn<TweakableFieldMinMaxSlider>(instance), value, range);
        case TweakUIType::TextInput:
        case TweakUIType::CallbackButton:
        case TweakUIType::FloatInputWithCallbackButton: {
            // Looked up by the common base class, so the template decides which concrete widget
            // serves these three kinds.
            auto* widget = WidgetOn<AbstractTweakableFieldTweaker>(instance);
            if (!widget) {
                return false;
            }
            widget->SetSourceValue(value);
            configured = widget;
            return true;
        }
        default:
            return false;
    }
}

TweakableFieldGroupContainer* TweakerUIFactory::GroupFor(const ObjectRef& source, const FieldInfo& field) {
    const TweakableFieldLabelsAttribute* labels = LabelsOf(field);
    if (!labels) {
        return nullptr;
    }
    std::string groupName = labels->UIGroup.empty() ? DEFAULT_GROUP_TAG : labels->UIGroup;
    auto classLabels = source.Class()->ExactClassAttributes<TweakableClassLabelAttribute>();
    const std::string classLabel = classLabels.empty() ? std::string() : classLabels.front()->UILabel;
    // Keyed by the object as well, so that a nested object and its owner never share a container.
    const std::string key = source.Identity() + "-" + groupName;
    // A container destroyed in the meantime leaves an empty reference; it is then built anew and
    // replaces the old entry.
    if (auto found = groups.find(key); found != groups.end() && found->second) {
        return found->second.Get();
    }
    std::optional<std::string> prefab = prefabCollection.PrefabForType(TweakUIType::Group);
    if (!prefab) {
        platform::Log::Error("No Tweak Group prefab defined - you must have one!");
        return nullptr;
    }
    std::string header;
    // At the top level the header is the class label and the group, as in "Example:Basics", or the
    // group alone without a class label. In a nested object it is the group of the innermost
    // holder and the label of the outermost one: a holder labelled "Holder" in group "nested"
    // gives "nested:Holder".
    if (sourceStack.empty()) {
        header = classLabel.empty() ? groupName : classLabel + ":" + groupName;
    } else {
        const TweakableFieldLabelsAttribute* top = LabelsOf(*sourceStack.back());
        const TweakableFieldLabelsAttribute* bottom = LabelsOf(*sourceStack.front());
        const std::string topGroup = top ? top->UIGroup : std::string();
        header = topGroup + ":" + (bottom ? bottom->UILabel : std::string());
        // The holder's group now picks the page, so a nested object appears where its holder
        // belongs. The key was made earlier from the field's own group, so nested fields of
        // different groups still get separate containers, under the same header.
        if (!topGroup.empty()) {
            groupName = topGroup;
        }
    }
    platform::Entity* instance = platform::Instantiate(*prefab, PageContentFor(groupName));
    if (!instance) {
        return nullptr;
    }
    auto* container = instance->GetComponent<TweakableFieldGroupContainer>();
    if (!container) {
        platform::Log::Error(
            "Your group container prefab doesn't have a TweakableFieldGroupContainer...it must! ");
        platform::DestroyImmediate(instance);
        return nullptr;
    }
    container->SetHeaderLabel(header);
    container->groupKey = groupName;
    groups[key] = container;
    return container;
}

platform::Entity* TweakerUIFactory::PageContentFor(const std::string& groupName) {
    // The first page that claims the group wins, in the order the pages were made.
    for (const auto& page : pages) {
        if (page && page->ForGroup(groupName)) {
            return page->ContentParent.Get();
        }
    }
    return DefaultPageContent();
}

platform::Entity* TweakerUIFactory::DefaultPageContent() {
    // Made at the first group no page claims and then reused. It is kept out of the pages list, so
    // it takes no part in the search for a claiming page.
    if (defaultPage) {
        return defaultPage->ContentParent.Get();
    }
    std::optional<std::string> prefab = prefabCollection.PrefabForType(TweakUIType::Page);
    platform::Entity* instance = prefab ? platform::Instantiate(*prefab, uiParent.Get()) : nullptr;
    auto* page = instance ? instance->GetComponent<TweakableUIPage>() : nullptr;
    if (!page) {
        if (instance) {
            platform::DestroyImmediate(instance);
        }
        // The flag limits the warning to one per factory, however many groups fall back to the ui
        // parent.
        if (!defaultPageMissing) {
            defaultPageMissing = true;
            platform::Log::Warning("You are missing a default page prefab - will use main ui parent");
        }
        return uiParent.Get();
    }
    defaultPage = page;
    return page->ContentParent.Get();
}

}  // namespace Kettleforge::Tweaker::UI
