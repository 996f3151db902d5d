#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "games/casual/progress/GameState.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/json/Json.h"
#include "platform/storage/SettingsStore.h"

namespace tessel {

// How much of an item's price has been paid so far.
struct PurchaseProgress {
    std::string item;
    int32_t value = 0;

    bool operator==(const PurchaseProgress&) const = default;
    static PurchaseProgress FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// The casual games' progress record of the player: coins, the game last started, the selected
// theme, the unlocked items and partial unlocks, stored as JSON under the settings key "UserProgress";
// beside it a cache of the games' saved states, each stored under its game's own key.
//
// The record is read once per device, on the first call of Current, and lives as long as the device.
// Every setter stores the record and then raises ProgressUpdate, also when the value did not change.
// A game state reaches the settings store only through SaveGameState.
//
// Main thread only; events are raised synchronously inside the call that changed the record.
class UserProgress : public std::enable_shared_from_this<UserProgress> {
public:
    static constexpr const char* kSettingsKey = "UserProgress";

    static UserProgress& Current();
    // The same record, for listeners that must not outlive it (see Subscription).
    static std::shared_ptr<UserProgress> Shared();

    int32_t Coins() const { return coins; }
    void SetCoins(int32_t value);
    const std::string& CurrentGameId() const { return currentGameId; }
    void SetCurrentGameId(const std::string& value);
    const std::string& CurrentThemeId() const { return currentThemeId; }
    void SetCurrentThemeId(const std::string& value);

    // Exact and case-sensitive.
    bool IsItemPurchased(const std::string& item) const;
    // Appends the name, also when it is listed already.
    void OnItemPurchased(const std::string& item);
    const std::vector<std::string>& PurchasedItems() const { return purchasedItems; }

    // The paid share of the first entry for the item; 0 without one.
    int32_t GetItemPurchaseProgress(const std::string& item) const;
    // Drops every entry of the item and appends one with the value at the end.
    void SetItemPurchaseProgress(const std::string& item, int32_t value);
    const std::vector<PurchaseProgress>& PurchaseInProgress() const { return purchaseInProgress; }

    // Writes the record (never a game state) to "UserProgress".
    void Save();
    std::string ToJsonText() const;
    // The record in text; members that are missing keep their defaults, and a text that is not a
    // JSON object gives the defaults with a log line.
    static UserProgress Parse(const std::string& text);

    // The cached state of type T (GameState or GameState1010) under the key; else the stored one,
    // read, cached and returned; none for an empty key or when nothing of type T is cached and
    // nothing is stored (a cached state of another type then stays).
    template <typename T>
    std::shared_ptr<T> GetGameState(const std::string& key);
    // Caches the state under the key, replacing what is there; writes nothing.
    template <typename T>
    void SetGameState(const std::string& key, std::shared_ptr<T> state) {
        static_assert(std::is_base_of_v<GameState, T>);
        gameStates[key] = std::move(state);
    }
    // Writes the cached state under the key to the settings key of that name; nothing when none is
    // cached.
    void SaveGameState(const std::string& key);

    platform::Event<> ProgressUpdate;

private:
    static platform::SettingsStore& Settings();
    void Changed();

    static inline platform::PerDevice<std::shared_ptr<UserProgress>> current;

    int32_t coins = 0;
    std::vector<std::string> purchasedItems;
    std::vector<PurchaseProgress> purchaseInProgress;
    std::string currentGameId;
    std::string currentThemeId;
    std::map<std::string, std::shared_ptr<GameState>> gameStates;
};

template <typename T>
std::shared_ptr<T> UserProgress::GetGameState(const std::string& key) {
    static_assert(std::is_base_of_v<GameState, T>);
    if (key.empty()) {
        return nullptr;
    }
    if (auto cached = gameStates.find(key); cached != gameStates.end()) {
        if (auto typed = std::dynamic_pointer_cast<T>(cached->second)) {
            return typed;
        }
    }
    platform::SettingsStore& settings = Settings();
    if (!settings.HasKey(key)) {
        return nullptr;
    }
    gameStates.erase(key);
    std::shared_ptr<T> state = T::Parse(settings.GetString(key));
    gameStates[key] = state;
    return state;
}

}  // namespace tessel
