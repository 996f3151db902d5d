#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/reflection/Reflection.h"
#include "toolkit/tweaker/TweakUIType.h"
#include "toolkit/tweaker/ui/TweakerUIPrefabCollection.h"

namespace platform {
class Entity;
}

namespace Kettleforge::Tweaker::UI {

class AbstractTweakableFieldTweaker;
class TweakableFieldGroupContainer;
class TweakableUIPage;

// Builds one showing of a tweak panel under a parent: the object's pages, then for each marked field
// (in declaration order) its widget in its group's container on the page that claims the group.
// Nested tweakable objects are built through the fields that hold them. Every problem is logged and
// the building goes on with the next field.
class TweakerUIFactory {
public:
    static constexpr const char* DEFAULT_GROUP_TAG = "*";

    TweakerUIFactory(platform::Entity* uiParent, TweakerUIPrefabCollection prefabCollection);

    void AssembleUI(const platform::reflection::ObjectRef& source);

private:
    void MakePages(const platform::reflection::ObjectRef& source);
    void AddField(const platform::reflection::ObjectRef& source,
                  const platform::reflection::FieldInfo& field);
    TweakUIType KindOf(const platform::reflection::ObjectRef& source,
                       const platform::reflection::FieldInfo& field, const platform::reflection::Box& value);
    void AddWidget(const platform::reflection::ObjectRef& source,
                   const platform::reflection::FieldInfo& field, TweakUIType kind, const std::string& prefab);
    bool Configure(AbstractTweakableFieldTweaker*& configured, platform::Entity* instance, TweakUIType kind,
                   const platform::reflection::FieldInfo& field, const TweakableValue& value);
    TweakableFieldGroupContainer* GroupFor(const platform::reflection::ObjectRef& source,
                                           const platform::reflection::FieldInfo& field);
    platform::Entity* PageContentFor(const std::string& groupName);
    platform::Entity* DefaultPageContent();

    std::map<std::string, platform::Ref<TweakableFieldGroupContainer>> groups;
    std::vector<platform::Ref<TweakableUIPage>> pages;
    platform::Ref<platform::Entity> uiParent;
    TweakerUIPrefabCollection prefabCollection;
    std::vector<const platform::reflection::FieldInfo*> sourceStack;
    platform::Ref<TweakableUIPage> defaultPage;
    bool defaultPageMissing = false;
};

}  // namespace Kettleforge::Tweaker::UI
