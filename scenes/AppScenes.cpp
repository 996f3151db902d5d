#include "scenes/AppScenes.h"

namespace tessel {

void RegisterAppScenes() {
    // Scene builders register here as the app's scenes are written.
}

}  // namespace tessel
