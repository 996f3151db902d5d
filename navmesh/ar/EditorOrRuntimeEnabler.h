#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"

namespace Brightwarp {

// Keeps its object only in the editor (RunInEditor) or only outside it. A Linux editor counts as
// outside the editor.
class EditorOrRuntimeEnabler : public platform::Behaviour {
public:
    bool RunInEditor = false;

    // In the editor on macOS or Windows.
    static bool InDesktopEditor(const platform::ApplicationInfo& application);

protected:
    void Awake() override;
};

}  // namespace Brightwarp
