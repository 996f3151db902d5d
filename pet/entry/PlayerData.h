#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "pet/entry/RabbitState.h"
#include "platform/core/PerDevice.h"
#include "toolkit/events/KFEventData.h"

namespace tessel {

// The local player's saved rabbit: its name, look seed and hat, kept in "player.json" in the
// persistent data folder and written after every change. Made by the single-player host on first
// use: it loads the file, or makes a new rabbit when there is no readable one. It also follows the
// naming conversation on the event bus, so a name the user says becomes the rabbit's when saved.
class PlayerData {
public:
    static constexpr const char* PLAYER_STATE_FILE = "player.json";
    // Where an unreadable file is kept before a new player replaces it.
    static constexpr const char* UNREADABLE_FILE = "player.json.bad";
    // The speech processor's naming state.
    static constexpr int32_t kNamingState = 2;
    static constexpr int32_t kSeedLimit = 2147483647;
    static constexpr float kNameProposalDelay = 0.05f;

    // Unseeded draws in 0 to 2147483646; the default draws from the operating system's entropy.
    using SeedSource = std::function<int32_t()>;
    // Per device; empty for the default. Tests set it to reach every branch of the seed choice.
    static inline platform::PerDevice<SeedSource> UnseededSource;

    // Loads the file of the device's persistent data folder, or creates and saves a new player.
    PlayerData();
    explicit PlayerData(std::filesystem::path folder);
    ~PlayerData();
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    PlayerState& Player() { return playerState; }
    RabbitState& Rabbit() { return playerState.rabbitState; }
    const std::filesystem::path& FilePath() const { return filePath; }

    void SetSeed(int32_t newSeed);
    void SetHat(const std::string& newHatId);
    std::string GetHat() { return Rabbit().HatId(); }
    // A new seed with a different skin, saved.
    void Reset();
    int32_t ChooseNewRandomSeed(int32_t differentFromSeed);
    static int32_t DrawUnseeded();

    void SaveState();
    bool LoadState();
    void CreatePlayer();

private:
    void StartNaming();
    void RegisterNameChangeListeners();
    void RemoveNameChangeListeners();
    void ProposeStartingName();
    void HandleSpeechStateChanged(const KFEventData& payload);
    void HandleNameSelectionChanged(const KFEventData& payload);
    void HandleNameSet(const KFEventData& payload);
    void HandleNameCancelled(const KFEventData& payload);
    void MoveUnreadableFileAside();

    std::filesystem::path filePath;
    std::string startingName;
    bool nameChangeListenersRegistered = false;
    PlayerState playerState;
    // Delayed calls check it to learn whether the record still exists.
    std::shared_ptr<PlayerData*> alive;
};

}  // namespace tessel
