#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Text;
}

namespace tessel {

// A developers' tool: shows the name of the material the rabbit's looks last switched to.
class MaterialNameDebug : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Text> Display;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show(std::string name);
};

}  // namespace tessel
