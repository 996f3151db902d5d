/*
 * Drives the family photo wall from a script: checks a `photowall` line, applies it to the wall
 * and logs the result. Check settles the verb, the argument count and the form of the argument,
 * and Run relies on that, using the arguments without testing them again. Run hands files to the
 * portal's parsers before the wall's own handlers see them, and ends a successful verb with
 * Report. Errors travel back as text, with nullopt for success. The wall is looked up anew for
 * each command, inside device.Run.
 */
#include "tools/tessel/PhotoWallCommands.h"

#include <optional>
#include <string>

#include "content/portal/FamilyPhotosController.h"
#include "content/portal/FamilyPortalApiController.h"
#include "content/portal/FamilyPortalVideosResponse.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/text/NumberParse.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

using Portal = FamilyPortalApiController;

void Say(const std::string& text) {
    platform::Log::Info("photowall: " + text);
}

// "6 frames, 4 flat photos in 2 galleries, viewer closed, portal panel hidden"
void Report(const FamilyPhotosController& wall) {
    // Holds nothing until galleries have been received, which is why the count below falls back to
    // 0.
    const auto& galleries = *Portal::ApiResponseFlatPhotosOnly;
    // Index -1 means no photo is open. Index 0 is a real frame and logs "viewer open on frame 0".
    std::string viewer = wall.m_CurrentPhotoIndex() == -1
                             ? std::string("viewer closed")
                             : "viewer open on frame " + std::to_string(wall.m_CurrentPhotoIndex());
    bool portalShown = wall.m_FamilyPortalPanel && wall.m_FamilyPortalPanel->ActiveSelf();
    Say(std::to_string(wall.m_WallPhotos.size()) + " frames, " +
        std::to_string(wall.GetNumberOfFlatPhotos()) + " flat photos in " +
        std::to_string(galleries ? galleries->size() : 0) + " galleries, " + viewer + ", portal panel " +
        (portalShown ? "shown" : "hidden"));
    Say("assignments " + wall.CurrentPhotoAssignmentDict());
    Say("rotations " + wall.CurrentPhotoRotationsDict());
}

// Returns nullopt for a line Run can carry out, otherwise the error text. "open 3" passes, while
// "open x" fails the integer parse and "rotate up" fails the left/right test. The range of INDEX
// is not looked at here, as the wall is not known yet.
std::optional<std::string> Check(const ScriptLine& line) {
    const std::string& verb = line.args[0];
    bool fits =
        ((verb == "galleries" || verb == "videos") && line.args.size() == 2) ||
        (verb == "open" && line.args.size() == 2 && platform::text::TryParseInt32(line.args[1])) ||
        (verb == "rotate" && line.args.size() == 2 && (line.args[1] == "left" || line.args[1] == "right")) ||
        ((verb == "select" || verb == "close" || verb == "state") && line.args.size() == 1);
    if (fits) {
        return std::nullopt;
    }
    return "unknown photowall command \"" + line.rest + "\"";
}

// Needs a line that Check accepted. A failing file returns early, so no report is logged for it;
// `state` matches no branch and goes straight to Report.
std::optional<std::string> Run(FamilyPhotosController& wall, const ScriptLine& line) {
    const std::string& verb = line.args[0];
    if (verb == "galleries") {
        std::optional<std::string> text = platform::ReadFile(line.args[1]);
        if (!text) {
            return "cannot read " + line.args[1];
        }
        // Parsed before the wall is called, so OnPhotosLoaded gets only a complete list.
        std::optional<std::vector<FamilyPhotoData>> photos = Portal::PhotosDataFromJson(*text);
        if (!photos) {
            return line.args[1] + " is not a galleries answer";
        }
        wall.OnPhotosLoaded(*photos);
        wall.SetupForMyPhotos();
    } else if (verb == "videos") {
        // As the portal's own answer arrives: the user's video lists and TV entries first, then the
        // wall's news for the shared room.
        std::optional<std::string> text = platform::ReadFile(line.args[1]);
        if (!text) {
            return "cannot read " + line.args[1];
        }
        std::string failure;
        // The || stops at the first reader that fails, so a text ReadList refuses never reaches
        // the portal's video data. Either reader can fill `failure`, which ends up in the returned
        // message.
        if (!FamilyPortalVideosResponse::ReadList(*text, failure) ||
            !Portal::SetupVideosDataFromVideosApiResponse(*text, &failure)) {
            return line.args[1] + " is not an uploaded-videos answer: " + failure;
        }
        wall.OnVideosLoaded(*text);
        Say(std::to_string(Portal::CurrentUserVideos->size()) + " uploaded videos, " +
            std::to_string(Portal::CurrentUserVrVideos->size()) + " uploaded VR videos");
    } else if (verb == "open") {
        wall.SetCurrentPhotoWithIndex(*platform::text::TryParseInt32(line.args[1]), true);
    } else if (verb == "rotate") {
        // Check admits only the words left and right, so anything but left means right here.
        line.args[1] == "left" ? wall.RotateLeft() : wall.RotateRight();
    } else if (verb == "select") {
        wall.ShowPhotoSelectionForCurrentFrame();
    } else if (verb == "close") {
        wall.HidePhoto(true);
    }
    Report(wall);
    return std::nullopt;
}

}  // namespace

void RegisterPhotoWallCommands(ScriptRunner& runner) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    command.maxArgs = 2;
    command.usage =
        "photowall galleries FILE | videos FILE | open INDEX | rotate left|right | select | close | state";
    command.check = Check;
    command.run = [](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        std::optional<std::string> problem;
        // `problem` is captured by reference and returned afterwards, so this depends on
        // device.Run finishing the callback before it returns.
        device.Run([&] {
            auto* wall = platform::FindFirst<FamilyPhotosController>();
            problem = wall ? Run(*wall, line) : std::optional<std::string>("the scene has no photo wall");
        });
        return problem;
    };
    runner.Register("photowall", std::move(command));
}

}  // namespace tessel::runner
