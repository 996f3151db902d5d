/*
 * Sums up the TV of the open scene in one log line, so that a script's log shows what a user would
 * see on it. The command's check turns away words other than `state`; its run step then finds the
 * controller and hands it to Report, which takes two parts of the line from OnNow and
 * ShownCategories. Nothing here changes the TV. A scene without a controller gives an error in
 * place of the line.
 */
#include "tools/tessel/TvCommands.h"

#include <cstdio>
#include <string>

#include "content/images/VideoButtonBase.h"
#include "content/tv/CategoryListItem.h"
#include "content/tv/EntertainmentCenterController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/media/VideoPlayer.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

std::string OnNow(EntertainmentCenterController& tv) {
    if (!tv.m_CurrentVideo) {
        return "nothing on";
    }
    platform::media::VideoPlayer* player = tv.m_MediaPlayer.Get();
    // Anything but a running player is logged as paused, a missing player included.
    const bool playing = player && player->Playback().IsPlaying();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", tv.GetVideoTimeInSeconds());
    return "on now \"" + tv.m_CurrentVideo->Name() + "\" " + (playing ? "playing" : "paused") + " at " +
           seconds + " s" + (tv.m_CurrentVideo->IsPorchVideo() ? " on the porch TV" : "");
}

// The category entries the TV shows now, in their order: "Music | Gardening | My Videos".
std::string ShownCategories() {
    std::string shown;
    // Entries that are switched off still sit in the shared list, so ActiveSelf decides what
    // counts as shown. Entries that lead back to the categories are passed over, as they name no
    // category to choose.
    for (const CategoryListItem* item : *CategoryListItem::ListItems) {
        if (!item->m_ShouldReturnToCategoriesOnClick && item->entity()->ActiveSelf()) {
            shown += (shown.empty() ? "" : " | ") + item->m_AssociatedCategory;
        }
    }
    return shown;
}

// "tv: category Music, on now "Brass Band Concert" paused at 0.0 s, list: Brass Band Concert,
// categories: Music | Gardening"
void Report(EntertainmentCenterController& tv) {
    std::string list;
    if (platform::Entity* content = tv.m_ContentTransform.Get()) {
        for (platform::Entity* child : content->Children()) {
            // A child marked for destruction can still be among the children, so it is skipped to
            // keep entries of the previous list out of the line.
            if (!child->IsDestroyPending() && child->GetComponent<VideoButtonBase>()) {
                list += (list.empty() ? "" : " | ") + child->Name();
            }
        }
    }
    platform::Log::Info("tv: category " + tv.m_CurrentCategoryString + ", " + OnNow(tv) + ", list: " + list +
                        ", categories: " + ShownCategories());
}

}  // namespace

void RegisterTvCommands(ScriptRunner& runner) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    command.maxArgs = 1;
    command.usage = "tv state";
    command.check = [](const ScriptLine& line) -> std::optional<std::string> {
        if (line.args[0] != "state") {
            return "unknown tv command \"" + line.rest + "\"";
        }
        return std::nullopt;
    };
    command.run = [](platform::Device& device, const ScriptLine&) -> std::optional<std::string> {
        // Filled by reference inside Run and returned after it, which works because Run finishes
        // the lambda before it returns.
        std::optional<std::string> problem;
        device.Run([&] {
            auto* tv = platform::FindFirst<EntertainmentCenterController>();
            if (tv) {
                Report(*tv);
            } else {
                problem = "the scene has no TV";
            }
        });
        return problem;
    };
    runner.Register("tv", std::move(command));
}

}  // namespace tessel::runner
