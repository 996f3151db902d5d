#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/CanvasGroup.h"

namespace tessel {

// Shows a brain game's results together with its end panel. The results stay active from the start
// (the result-curve marker must have started before the game ends), so they are hidden by alpha:
// their canvas group and their flat texts are clear while the end panel is hidden.
class ResultsPanel : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> endPanel;
    platform::Ref<platform::ui::CanvasGroup> group;
    std::vector<platform::Ref<platform::TextMesh>> texts;

    bool Shown() const { return m_Shown; }

protected:
    void Awake() override { Apply(false); }
    void LateUpdate() override;

private:
    void Apply(bool shown);

    bool m_Shown = false;
};

}  // namespace tessel
