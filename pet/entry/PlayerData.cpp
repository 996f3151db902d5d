/*
 * Keeps the saved player in memory and on disk and applies the naming events of the bus to it.
 * Construction loads the file or makes and saves a new player, then listens for speech states. The
 * naming state adds three more listeners, for proposals, acceptance and cancelling; another state
 * takes them away. Proposals change the name in memory only, and acceptance writes it to the file.
 * Seed and hat changes are saved at once.
 */
#include "pet/entry/PlayerData.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "pet/entry/EventTypes.h"
#include "pet/entry/ExperienceStats.h"
#include "pet/entry/IntEventData.h"
#include "pet/entry/NameChangedEventData.h"
#include "pet/rabbit/RabbitAppearance.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileRoots.h"
#include "platform/tween/Tweens.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

using Kettleforge::Events::KFEventListener;
using Kettleforge::Events::KFEventManager;

// Bounds the search in ChooseNewRandomSeed.
constexpr int kSkinTries = 100;

// The text of the file, or the reason it could not be made into a player.
std::optional<PlayerState> ParsePlayer(const std::string& text, std::string& error) {
    auto parsed = platform::json::Parse(text, &error);
    if (!parsed) {
        return std::nullopt;
    }
    // Valid JSON may also be a list or a bare number, which FromJson is not given.
    if (!parsed->is_object()) {
        error = "the saved player is not a JSON object";
        return std::nullopt;
    }
    return PlayerState::FromJson(*parsed);
}

}  // namespace

PlayerData::PlayerData() : PlayerData(platform::FileRoots::Current().PersistentDataPath()) {}

PlayerData::PlayerData(std::filesystem::path folder)
    : filePath(std::move(folder) / PLAYER_STATE_FILE), alive(std::make_shared<PlayerData*>(this)) {
    // The player exists before the first listener is added, so a handler always has a rabbit to
    // work on.
    CreatePlayer();
    KFEventManager::StartListening(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED,
                                   KFEventListener(this, &PlayerData::HandleSpeechStateChanged));
}

PlayerData::~PlayerData() {
    KFEventManager::StopListening(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED,
                                  KFEventListener(this, &PlayerData::HandleSpeechStateChanged));
    // Naming may still be under way; without this the bus would keep listeners that point at a
    // destroyed object.
    RemoveNameChangeListeners();
}

// --- the file ---

bool PlayerData::LoadState() {
    // The error-code form of exists does not throw for file system errors; a failed check counts
    // as no file.
    std::error_code error;
    if (!std::filesystem::exists(filePath, error)) {
        return false;
    }
    std::optional<std::string> text = platform::ReadFile(filePath);
    // Set beforehand for the case where the read yields no text and ParsePlayer is never called.
    std::string problem = "could not read " + filePath.string();
    std::optional<PlayerState> loaded = text ? ParsePlayer(*text, problem) : std::nullopt;
    if (!loaded) {
        platform::Log::Error("Failed to load player data with error " + problem);
        return false;
    }
    // Assigned only after reading and parsing have both succeeded, so a failed load leaves the
    // player in memory as it was.
    playerState = std::move(*loaded);
    return true;
}

void PlayerData::CreatePlayer() {
    if (LoadState()) {
        return;
    }
    // Must come before SaveState, which writes to the same path. When there was no file at all it
    // returns at once.
    MoveUnreadableFileAside();
    std::string guid = platform::crypto::SecureRandom::NewGuid().ToString();
    playerState = PlayerState(RabbitState(DrawUnseeded(), "Bunny", std::move(guid), "0", false));
    SaveState();
}

// An unreadable rabbit is kept, not overwritten: someone may still recover it.
void PlayerData::MoveUnreadableFileAside() {
    std::error_code error;
    if (!std::filesystem::exists(filePath, error)) {
        return;
    }
    std::filesystem::path aside = filePath;
    // Only the file name changes, so the file stays in its folder.
    aside.replace_filename(UNREADABLE_FILE);
    std::filesystem::rename(filePath, aside, error);
    if (error) {
        platform::Log::Error("Could not move the unreadable player data aside to " + aside.string() + ": " +
                             error.message());
        return;
    }
    platform::Log::Warning("Moved the unreadable player data to " + aside.string());
}

void PlayerData::SaveState() {
    const std::string text = platform::json::ToJsonText(playerState);
    // Cleared first, so that an error left by some earlier call is not reported as the reason for
    // this failure.
    errno = 0;
    if (!platform::WriteFileAtomically(filePath, text)) {
        std::string reason = errno != 0 ? std::strerror(errno) : "the write did not complete";
        platform::Log::Error("Failed to save player data with error " + reason);
    }
}

// --- seed and hat ---

int32_t PlayerData::DrawUnseeded() {
    // A source set here replaces the generator, which lets a caller decide the draws.
    if (const SeedSource& source = *UnseededSource) {
        return source();
    }
    // Each thread seeds its own generator once, on its first draw, so threads share no generator
    // state.
    static thread_local std::mt19937 generator{std::random_device{}()};
    // Both bounds are inclusive, hence the minus one: kSeedLimit itself is never drawn.
    return std::uniform_int_distribution<int32_t>(0, kSeedLimit - 1)(generator);
}

void PlayerData::SetSeed(int32_t newSeed) {
    Rabbit().randomSeed = newSeed;
    SaveState();
}

void PlayerData::SetHat(const std::string& newHatId) {
    Rabbit().hatId = newHatId;
    SaveState();
}

void PlayerData::Reset() {
    // The -1 asks for a look unlike the current one; SetSeed then saves it.
    SetSeed(ChooseNewRandomSeed(-1));
}

// A negative argument stands for the rabbit's present seed. With 42 stored, -1 compares against
// 42, and a draw of 7 is returned only if the skins of 7 and 42 do not match. If the stored seed
// is negative too, there is nothing to differ from and any draw will do.
int32_t PlayerData::ChooseNewRandomSeed(int32_t differentFromSeed) {
    if (differentFromSeed < 0) {
        differentFromSeed = Rabbit().randomSeed;
    }
    if (differentFromSeed < 0) {
        return DrawUnseeded();
    }
    for (int attempt = 0; attempt < kSkinTries; ++attempt) {
        int32_t candidate = DrawUnseeded();
        if (!RabbitAppearance::RandomSkinsMatch(candidate, differentFromSeed)) {
            return candidate;
        }
    }
    // After 100 matching draws one more is taken unchecked, so the search always ends but the look
    // may repeat.
    return DrawUnseeded();
}

// --- naming on the bus ---

void PlayerData::HandleSpeechStateChanged(const KFEventData& payload) {
    const IntEventData* state = AsIntEventData(payload);
    if (!state) {
        return;
    }
    // Any other state ends the naming without restoring the starting name; only a cancel does
    // that.
    if (state->Value == kNamingState) {
        StartNaming();
    } else {
        RemoveNameChangeListeners();
    }
}

void PlayerData::StartNaming() {
    RegisterNameChangeListeners();
    startingName = Rabbit().name;
    // The delayed call may come after this object is gone. It holds only a weak reference to the
    // record, so the lock then fails and nothing is called.
    std::weak_ptr<PlayerData*> record = alive;
    platform::Tweens::DelayedCall(kNameProposalDelay, [record] {
        if (auto live = record.lock()) {
            (*live)->ProposeStartingName();
        }
    });
    ExperienceStats::Report("Rabbit Naming Started");
}

void PlayerData::ProposeStartingName() {
    // This object listens for the same event, so its own proposal comes back through
    // HandleNameSelectionChanged.
    NameChangedEventData proposal(EventTypes::EVT_NAME_SELECTION_CHANGED, this, startingName);
    KFEventManager::TriggerEvent(proposal);
}

void PlayerData::RegisterNameChangeListeners() {
    // The flag keeps a repeated naming state from adding the listeners twice, and lets the removal
    // be called when none are registered.
    if (nameChangeListenersRegistered) {
        return;
    }
    nameChangeListenersRegistered = true;
    KFEventManager::StartListening(EventTypes::EVT_NAME_SELECTION_CHANGED,
                                   KFEventListener(this, &PlayerData::HandleNameSelectionChanged));
    KFEventManager::StartListening(EventTypes::EVT_RABBIT_NAME_SET,
                                   KFEventListener(this, &PlayerData::HandleNameSet));
    KFEventManager::StartListening(EventTypes::EVT_RABBIT_NAME_CANCELLED,
                                   KFEventListener(this, &PlayerData::HandleNameCancelled));
}

void PlayerData::RemoveNameChangeListeners() {
    if (!nameChangeListenersRegistered) {
        return;
    }
    nameChangeListenersRegistered = false;
    KFEventManager::StopListening(EventTypes::EVT_NAME_SELECTION_CHANGED,
                                  KFEventListener(this, &PlayerData::HandleNameSelectionChanged));
    KFEventManager::StopListening(EventTypes::EVT_RABBIT_NAME_SET,
                                  KFEventListener(this, &PlayerData::HandleNameSet));
    KFEventManager::StopListening(EventTypes::EVT_RABBIT_NAME_CANCELLED,
                                  KFEventListener(this, &PlayerData::HandleNameCancelled));
}

void PlayerData::HandleNameSelectionChanged(const KFEventData& payload) {
    if (const NameChangedEventData* proposal = AsNameChangedEventData(payload)) {
        Rabbit().name = proposal->Value;
    }
}

void PlayerData::HandleNameSet(const KFEventData&) {
    // The name is already in place from the last proposal, so only the flag is set before saving.
    Rabbit().hasCustomName = true;
    SaveState();
    ExperienceStats::Report("Rabbit Naming Saved Name", {{"Name", Rabbit().name}});
}

void PlayerData::HandleNameCancelled(const KFEventData&) {
    // With "Bunny" at the start and "Momo" proposed since, a cancel puts "Bunny" back; no save is
    // made here.
    Rabbit().name = startingName;
    // Later proposals then leave the restored name alone until naming starts again.
    RemoveNameChangeListeners();
    ExperienceStats::Report("Rabbit Naming Cancelled");
}

}  // namespace tessel
