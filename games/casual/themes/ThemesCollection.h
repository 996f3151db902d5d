#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/casual/themes/ThemePreset.h"

namespace tessel {

// The casual games' themes in display order, a data asset read from the resources as
// "ThemesCollection". Themes without a name or without label and sprite colours are left out with
// a log line, so every theme the games see can colour a brick.
struct ThemesCollection {
    static constexpr const char* kResourceName = "ThemesCollection";

    std::vector<ThemePresetPtr> themes;

    static ThemesCollection FromJsonText(const std::string& text);
    // Registers the loader of the resources once per process.
    static void RegisterLoader();
    // The collection of the resources; an empty one (with a log line) when it cannot be read.
    static std::shared_ptr<ThemesCollection> Load();
};

}  // namespace tessel
