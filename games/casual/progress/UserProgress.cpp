/*
 * Keeps the player's coins, purchases and current choices in one shared record and stores it as
 * JSON text in the settings. Shared reads the record on first use and hands out the same one
 * afterwards. The setters change a field and end in Changed, which saves the whole record and then
 * raises ProgressUpdate. The states of single games take another way: SaveGameState writes each
 * under its own key and raises no event.
 */
#include "games/casual/progress/UserProgress.h"

#include <algorithm>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "platform/log/Log.h"

namespace tessel {

PurchaseProgress PurchaseProgress::FromJson(const platform::json::Json& json) {
    PurchaseProgress progress;
    platform::json::JsonReader reader(json);
    reader.Read("item", progress.item);
    reader.Read("value", progress.value);
    return progress;
}

platform::json::OrderedJson PurchaseProgress::ToJson() const {
    platform::json::OrderedJsonWriter writer;
    writer.Write("item", item);
    writer.Write("value", value);
    return writer.Take();
}

platform::SettingsStore& UserProgress::Settings() {
    return platform::SettingsStore::Current();
}

UserProgress& UserProgress::Current() {
    return *Shared();
}

std::shared_ptr<UserProgress> UserProgress::Shared() {
    // A reference to the holder itself, so the assignment below keeps the new record for later
    // calls.
    std::shared_ptr<UserProgress>& record = *current;
    if (!record) {
        // With nothing stored the default is an empty object, which parses without the warning
        // that unreadable text causes.
        const std::string text = Settings().GetString(kSettingsKey, "{}");
        platform::Log::Info("UserProgress : " + text);
        record = std::make_shared<UserProgress>(Parse(text));
    }
    return record;
}

UserProgress UserProgress::Parse(const std::string& text) {
    UserProgress progress;
    std::string error;
    std::optional<platform::json::Json> json = platform::json::Parse(text, &error);
    if (!json || !json->is_object()) {
        platform::Log::Warning("UserProgress could not be read, starting from no progress: " +
                               (json ? std::string("not a JSON object") : error));
        // Gives the defaults and writes nothing back; the stored text stays until the next Save.
        return progress;
    }
    platform::json::JsonReader reader(*json);
    reader.Read("coins", progress.coins);
    reader.Read("purchasedItems", progress.purchasedItems);
    reader.Read("purchaseInProgress", progress.purchaseInProgress);
    reader.Read("currentGameId", progress.currentGameId);
    reader.Read("currentThemeId", progress.currentThemeId);
    return progress;
}

std::string UserProgress::ToJsonText() const {
    platform::json::OrderedJsonWriter writer;
    writer.Write("coins", coins);
    writer.Write("purchasedItems", purchasedItems);
    writer.Write("purchaseInProgress", purchaseInProgress);
    writer.Write("currentGameId", currentGameId);
    writer.Write("currentThemeId", currentThemeId);
    return platform::json::Dump(writer.Take());
}

void UserProgress::Save() {
    platform::SettingsStore& settings = Settings();
    settings.SetString(kSettingsKey, ToJsonText());
    settings.Save();
}

void UserProgress::Changed() {
    // Saved first, so listeners run when the settings already hold the new values.
    Save();
    ProgressUpdate.Invoke();
}

void UserProgress::SetCoins(int32_t value) {
    coins = value;
    Changed();
}

void UserProgress::SetCurrentGameId(const std::string& value) {
    currentGameId = value;
    Changed();
}

void UserProgress::SetCurrentThemeId(const std::string& value) {
    currentThemeId = value;
    Changed();
}

bool UserProgress::IsItemPurchased(const std::string& item) const {
    return std::find(purchasedItems.begin(), purchasedItems.end(), item) != purchasedItems.end();
}

void UserProgress::OnItemPurchased(const std::string& item) {
    purchasedItems.push_back(item);
    Changed();
}

int32_t UserProgress::GetItemPurchaseProgress(const std::string& item) const {
    auto found = std::find_if(purchaseInProgress.begin(), purchaseInProgress.end(),
                              [&](const PurchaseProgress& entry) { return entry.item == item; });
    // An item without an entry counts as 0, the same as one whose stored value is 0.
    return found == purchaseInProgress.end() ? 0 : found->value;
}

void UserProgress::SetItemPurchaseProgress(const std::string& item, int32_t value) {
    // Removing the old entry first keeps one per item, and the new one goes to the end: a = 1, b =
    // 2 with a set to 3 becomes b = 2, a = 3.
    std::erase_if(purchaseInProgress, [&](const PurchaseProgress& entry) { return entry.item == item; });
    purchaseInProgress.push_back({item, value});
    Changed();
}

void UserProgress::SaveGameState(const std::string& key) {
    auto cached = gameStates.find(key);
    // A key with no cached state writes nothing, so text saved earlier under it is kept.
    if (cached == gameStates.end() || !cached->second) {
        return;
    }
    platform::SettingsStore& settings = Settings();
    // ToJson is virtual, so a derived state saves its own members too.
    settings.SetString(key, platform::json::Dump(cached->second->ToJson()));
    settings.Save();
}

}  // namespace tessel
