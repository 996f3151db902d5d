#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform::ui {
class Image;
}

namespace tessel {

class ImageUtils {
public:
    // Fetches a picture and puts it on the image's material as its main texture. Start it on a
    // behaviour (StartRoutine); it ends when the picture is on the image or could not be had.
    static platform::Routine GenerateImageFromURL(std::string imageURL,
                                                  platform::Ref<platform::ui::Image> targetImageObject);
};

}  // namespace tessel
