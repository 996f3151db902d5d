/*
 * Keeps the object active on waking only if the editor check equals RunInEditor, which must be set
 * by then: on Android, false matches false and the object stays.
 */
#include "navmesh/ar/EditorOrRuntimeEnabler.h"

#include "platform/core/Device.h"
#include "platform/core/Entity.h"

namespace Brightwarp {

bool EditorOrRuntimeEnabler::InDesktopEditor(const platform::ApplicationInfo& application) {
    return application.isEditor && (application.operatingSystem == platform::OperatingSystem::MacOS ||
                                    application.operatingSystem == platform::OperatingSystem::Windows);
}

void EditorOrRuntimeEnabler::Awake() {
    entity()->SetActive(InDesktopEditor(GetDevice()->Application()) == RunInEditor);
}

}  // namespace Brightwarp
