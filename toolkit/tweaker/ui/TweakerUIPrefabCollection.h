#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/tweaker/TweakUIType.h"

namespace Kettleforge::Tweaker::UI {

// One object template (by its registered name) for one kind of widget or container.
struct TweakUIPrefabDefinition {
    TweakUIType UIType = TweakUIType::None;
    std::string Prefab;
};

// The templates of a tweak panel: one for pages, one for groups and one per field widget kind in use.
struct TweakerUIPrefabCollection {
    std::vector<TweakUIPrefabDefinition> TweakerPrefabs;

    // The template of the first definition of that kind, or none.
    std::optional<std::string> PrefabForType(TweakUIType kind) const {
        for (const TweakUIPrefabDefinition& definition : TweakerPrefabs) {
            if (definition.UIType == kind) {
                return definition.Prefab;
            }
        }
        return std::nullopt;
    }
};

}  // namespace Kettleforge::Tweaker::UI
