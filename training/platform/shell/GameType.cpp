/*
 * Converts a game type to and from its scene name and builds the label, picture path and offline
 * record from it. ToGameData draws on the other two conversions, so a new game needs an enum
 * entry, a name entry and a case in ToLabel to get a full record.
 */
#include "training/platform/shell/GameType.h"

#include "platform/text/Format.h"
#include "training/platform/EnumUtils.h"
#include "training/platform/backend/Game.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"

namespace Mindloft::Enums {

GameType GameTypeHelper::ToGameType(std::string_view sceneName) {
    GameType type = tessel::EnumUtils::FromString(sceneName, GameType::NotDefined);
    return type;
}

std::string GameTypeHelper::ToSceneName(GameType type) {
    return tessel::EnumUtils::ToString(type);
}

std::optional<std::string> GameTypeHelper::ToLabel(GameType type) {
    struct Label {
        const char* key;
        const char* fallback;
    };
    Label label{};
    switch (type) {
        case GameType::React:
            label = {LocalizationKeys::GAME_REACT, "React"};
            break;
        case GameType::HideAndSeek:
            label = {LocalizationKeys::GAME_HIDE_AND_SEEK, "Hide and Seek"};
            break;
        case GameType::MemoryWall:
            label = {LocalizationKeys::GAME_MEMORY_WALL, "Memory Wall"};
            break;
        case GameType::Balance:
            label = {LocalizationKeys::GAME_BALANCE, "Balance"};
            break;
        case GameType::Pizza:
            label = {LocalizationKeys::GAME_PIZZA, "Pizza Builder"};
            break;
        // Numbers cast to GameType without a check also land here, so an id such as 9 has no
        // label.
        default:
            return std::nullopt;
    }
    std::string text = Localization::LocaleManager::Localize(label.key);
    return text.empty() ? std::string(label.fallback) : text;
}

REST::Data::Game GameTypeHelper::ToGameData(GameType type) {
    REST::Data::Game game(type);
    game.Meta = std::make_shared<REST::Data::GameMeta>();
    game.Meta->sessions.emplace();
    game.Meta->level.emplace();
    // A type without a label gets an empty title rather than failing.
    game.title = ToLabel(type).value_or("");
    // For GameType::React the path becomes "Images/GameType_React".
    game.image = platform::text::Format(IMAGE_GAME_TYPE_FORMAT, ToSceneName(type));
    return game;
}

}  // namespace Mindloft::Enums
