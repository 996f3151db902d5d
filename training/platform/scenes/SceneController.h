#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/log/Log.h"
#include "training/platform/scenes/SceneData.h"
#include "training/platform/scenes/SceneTypes.h"

namespace Mindloft {

// Carried on one root object of every scene the scene loader manages: through it the scene learns that
// it was loaded, activated, deactivated or is about to be unloaded, and receives its hand-over record.
class SceneController : public platform::Behaviour {
public:
    using Record = std::shared_ptr<tessel::SceneData>;

    platform::Event<SceneController*> Loaded;
    platform::Event<SceneController*> WillUnload;
    platform::Event<SceneController*> Paused;
    platform::Event<SceneController*, tessel::ResumeActionType> Resumed;
    platform::Event<SceneController*, bool, Record> ActiveStatusChanged;

    std::string Name;
    int32_t BuildIndex = -1;
    bool IsLoaded = false;
    bool IsActive = false;
    bool IsPaused = false;
    tessel::SceneStatusType Status = tessel::SceneStatusType::Default;
    Record DataInput;
    Record DataOutput;

    void SceneLoaded(Record sceneData);
    void SceneWillUnload();
    void ScenePaused();
    void SceneResumed(tessel::ResumeActionType actionType);
    void SceneActiveStatusChanged(bool active, Record sceneData);

    // The input (or output) record as the expected type; none without one. A record of another type is
    // logged as an error and gives none.
    template <class T>
    std::shared_ptr<T> GetInputData() const {
        return As<T>(DataInput, "input");
    }
    template <class T>
    std::shared_ptr<T> GetOutputData() const {
        return As<T>(DataOutput, "output");
    }

private:
    template <class T>
    std::shared_ptr<T> As(const Record& record, const char* which) const {
        if (!record) {
            return nullptr;
        }
        auto typed = std::dynamic_pointer_cast<T>(record);
        if (!typed) {
            platform::Log::Error("SceneController " + Name + ": the " + which +
                                 " record is not of the expected type");
        }
        return typed;
    }
};

}  // namespace Mindloft
