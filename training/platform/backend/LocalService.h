#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/routines/Routine.h"
#include "training/platform/backend/RestService.h"
#include "training/platform/shell/AppConfig.h"

namespace Mindloft::REST {

// The offline data service: answers the backend client's virtual operations from the device. Tutorial
// flags, game records and their session history live in the settings store, languages come from the
// programme's locale table and images are packaged resources. Every answer carries a fresh request
// whose response is successful (200, no content). GetTutorial, SetTutorialCompleted and LoadImage call
// back before they return; the others at the end of the current frame. The other operations still
// address the backend.
class LocalService : public RestService {
public:
    static constexpr const char* KEY_PREFS_TUTORIAL_FORMAT = "quenda_{0}_tutorial";  // the game id
    static constexpr const char* KEY_PREFS_DATA_FORMAT = "quenda_{0}_data";          // the type's name
    static constexpr const char* KEY_PREFS_META_FORMAT = "quenda_{0}_meta";          // the type's name
    static constexpr const char* KEY_PREFS_MW_DATA = "quenda_memorywall_data";
    static constexpr const char* KEY_PREFS_MW_META = "quenda_memorywall_meta";
    static constexpr const char* KEY_PREFS_LOCALE = "locale";
    // Sessions kept per game.
    static constexpr size_t kMaxStoredSessions = 8;

    // The games offered offline; absent or empty means every game.
    std::optional<std::vector<tessel::training::AppConfig::LocalGameConfig>> AvailableGames;

    void GetLanguages(OnLanguagesReturned callback) override;
    void UpdateUser(const Localization::LocaleConfig& localeConfig, OnUserReturned callback) override;
    void GetTutorial(int32_t gameId, OnTutorialReturned callback) override;
    void SetTutorialCompleted(int32_t gameId, OnTutorialReturned callback) override;
    void GetGamesList(OnGamesReturned callback) override;
    void GetGameDetail(int32_t gameId, OnGameReturned callback) override;
    void CreateGameSession(int32_t gameId, int32_t startLevel, int32_t wodId,
                           OnSessionReturned callback) override;
    void AbandonGameSession(const Data::Game& game, const Data::Session& session,
                            OnSessionReturned callback) override;
    void EndGameSession(const Data::Game& game, const Data::Session& session,
                        const tessel::SceneDataFromGame& data, OnSessionReturned callback) override;
    platform::crypto::Guid LoadImage(const std::string& url, OnImageReturned callback) override;

    // A new request without URL whose response is successful: 200, no content, empty identifier.
    static RequestPtr DefaultRequest();
    bool IsAvailable(Enums::GameType type) const;

private:
    // Runs `answer` at the end of the current frame, on this component.
    void AnswerAtEndOfFrame(std::function<void()> answer);
    static platform::Routine AfterFrame(std::function<void()> answer);
    // The game's record with its meta: cached, else stored, else a fresh one (cached from then on).
    std::shared_ptr<Data::Game> GameData(int32_t gameId);
    static std::shared_ptr<Data::Game> StoredGame(Enums::GameType type);
    static void StoreGame(const Data::Game& game);

    std::map<Enums::GameType, std::shared_ptr<Data::Game>> m_GameCache;
};

}  // namespace Mindloft::REST
