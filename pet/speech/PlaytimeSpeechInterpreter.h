#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "pet/rabbit/QuibblyCommand.h"
#include "pet/speech/ISpeechInterpreter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Camera;
class Entity;
}  // namespace platform

namespace tessel {

class Magnetizable;
class PlayerFacade;
class QuibblyRabbit;
class SimpleHelveticaWord;

// What spoken words mean while the user plays with the rabbit: each word appears in 3D letters and
// flies off from the user's eyes; a command word for the rabbit flies to the user's own rabbit when
// the user faces it, and the rabbit acts when the letters touch it. A few commands act at once:
// follow, stop, the debugging views, the scanned-mesh view and the switches to the other states.
class PlaytimeSpeechInterpreter : public platform::Behaviour, public ISpeechInterpreter {
public:
    using UserSpokeWordDelegate = platform::Event<>;

    static constexpr const char* kSpokeRecognizedWord = "Spoke Recognized Word";
    static constexpr const char* kRecognizedPhrase = "Recognized Phrase";
    static constexpr const char* kRabbitCommand = "Rabbit Command";
    static constexpr const char* kSpokeUnrecognizedWord = "Spoke Unrecognized Word";
    static constexpr const char* kNoLocalPlayerText = "No local player - something screwy";
    static constexpr const char* kMeshOnText = "Turning ON mesh by setting visibility material";
    static constexpr const char* kMeshOffText = "Turning off mesh by setting visibility material";
    // A word flies up to half a radian above the view with this force and fades after five seconds.
    static constexpr float kThrowLiftRadians = 0.5f;
    static constexpr float kThrowForce = 200.0f;
    static constexpr float kThrownFadeSeconds = 5.0f;
    static constexpr float kMagnetDelaySeconds = 0.5f;
    static constexpr float kReassembleSeconds = 1.0f;
    static constexpr float kCurveLift = 0.1f;
    static constexpr float kBeckonMeshRadius = 1.0f;

    // Raised after each word that was handled.
    static inline platform::PerDevice<UserSpokeWordDelegate> OnPlayerSpokeWord;

    std::vector<QuibblyCommand> RabbitCommands;
    // The template of a shown word.
    std::string WordPrefab;

    void ProcessingStarted() override {}
    SpeechProcessorResult ProcessSpeech(const std::string& lastWord,
                                        const std::string& lastTwoWords) override;
    void ProcessingStopped() override {}
    SpeechProcessorState AssociatedState() const override { return SpeechProcessorState::Playing; }
    bool IsReserverd(const std::string& lastWord, const std::string& lastTwoWords) override;

    // Throws the word from the eye as a spoken word flies off, and starts its fade-out.
    static void ThrowWord(SimpleHelveticaWord& word, const platform::Entity& eye);

private:
    // One call's values: the word's spawn point, the word shown, the command matched, whether the
    // word counts as recognised and the last word (which a phrase's first word may widen).
    struct Utterance {
        glm::vec3 spawnPoint{0.0f};
        SimpleHelveticaWord* word = nullptr;
        const QuibblyCommand* command = nullptr;
        bool recognised = false;
        std::string lastWord;
        std::string lastTwoWords;
    };
    enum class Search { Matched, Waiting, Continue };

    Search MatchCommand(const QuibblyCommand& command, Utterance& utterance);
    void ActOnCommand(Utterance& utterance, SpeechProcessorResult& result);
    void MakeCommandWord(const std::string& text, const QuibblyCommand& command, Utterance& utterance);
    SimpleHelveticaWord* CreateWord(const std::string& text, const glm::vec3& point);
    SimpleHelveticaWord* CreateMagnetizedWord(std::string text, const QuibblyCommand& command,
                                              const glm::vec3& point);
    void SendMagnetsToFacedRabbit(const std::vector<Magnetizable*>& magnets);
    bool HandleCommandHit(SimpleHelveticaWord* word, platform::Entity* touched,
                          const QuibblyCommand& command);
    bool HandleBeckonHit(SimpleHelveticaWord* word, const glm::vec3& contact, const std::string& lastWord);
    void ReconstituteWord(SimpleHelveticaWord& word, platform::Entity& rabbit, const QuibblyCommand& command);
    void SetScannedMeshShown(bool shown);
    glm::vec3 SpawnPoint() const;
    PlayerFacade* MyPlayerFacade();

    platform::Ref<PlayerFacade> myPlayerFacade;
};

}  // namespace tessel
