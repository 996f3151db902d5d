/*
 * Implements two script commands: "carousel", which fills, shows, hides and clicks the content
 * browser, and "downloads", which logs the download list. A carousel line passes Check for its
 * form, then Run acts on the ContentBrowserController found in the scene. The content comes from
 * the static tables of PlatformContentController, which may still be null. After each carousel
 * action that succeeds, Report logs the panels in the order that the click and download indices
 * use.
 */
#include "tools/tessel/ContentCommands.h"

#include <string>
#include <vector>

#include "content/browser/ContentBrowserController.h"
#include "content/browser/ContentPanelBehaviour.h"
#include "content/catalogue/ContentCategory.h"
#include "content/catalogue/PlatformContentController.h"
#include "content/downloads/DownloadHelper.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/PointerEventData.h"
#include "platform/log/Log.h"
#include "platform/text/NumberParse.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

void Say(const std::string& text) {
    platform::Log::Info("carousel: " + text);
}

// Collects the panels in child order, and a position in this list is the INDEX of click and
// download. Null content gives an empty list.
std::vector<ContentPanelBehaviour*> LivePanels(const ContentBrowserController& carousel) {
    std::vector<ContentPanelBehaviour*> panels;
    if (platform::Entity* content = carousel.m_ContentTransform.Get()) {
        for (platform::Entity* child : content->Children()) {
            // An entity waiting to be destroyed can still be among the children. Counting it would
            // list outdated panels and shift the indices of the current ones.
            if (!child->IsDestroyPending()) {
                if (auto* panel = child->GetComponent<ContentPanelBehaviour>()) {
                    panels.push_back(panel);
                }
            }
        }
    }
    return panels;
}

// "open, title Nature, 3 panels: Alps [MediaContent] | ..."
void Report(const ContentBrowserController& carousel) {
    std::vector<ContentPanelBehaviour*> panels = LivePanels(carousel);
    std::string text = std::string(carousel.IsActive() ? "open" : "closed") + ", title " + carousel.Title() +
                       ", " + std::to_string(panels.size()) + " panels";
    for (size_t i = 0; i < panels.size(); ++i) {
        platform::ui::Text* title = panels[i]->ActiveTitle();
        text += (i ? " | " : ": ") + (title ? title->GetText() : std::string()) + " [" +
                platform::EnumToString(panels[i]->Type()) + "]";
    }
    Say(text);
}

// Makes one tile per VR video category, borrowing the thumbnail of the category's first video. A
// category without videos still gets its tile, only without a thumbnail, and a missing table gives
// no tiles at all.
std::vector<std::shared_ptr<ContentCategory>> CategoryTiles() {
    std::vector<std::shared_ptr<ContentCategory>> tiles;
    if (const auto& table = *PlatformContentController::VrVideos) {
        for (const auto& [name, videos] : *table) {
            auto tile = std::make_shared<ContentCategory>();
            tile->SetName(name);
            tile->SetCategory(name);
            if (!videos.empty() && videos.front()) {
                tile->SetThumbnailPath(videos.front()->ThumbnailPath());
            }
            tiles.push_back(std::move(tile));
        }
    }
    return tiles;
}

// An empty name opens the first category of the table. The early return for a null or empty table
// is what makes begin() usable below. An unknown category is reported before anything on the
// carousel changes.
std::optional<std::string> Open(ContentBrowserController& carousel, const std::string& wanted) {
    const auto& table = *PlatformContentController::VrVideos;
    if (!table || table->empty()) {
        return std::string("the catalogue has no VR videos yet");
    }
    std::string category = wanted.empty() ? table->begin()->first : wanted;
    const std::vector<ApiVideoPtr>* videos = table->Find(category);
    if (!videos) {
        return "no VR video category \"" + category + "\"";
    }
    // Set before the panels are generated, so that code reading CurrentKey during the build
    // already finds the new category.
    ContentBrowserController::CurrentKey = category;
    carousel.GenerateContentButtons(*videos, ContentType::VrVideo, category, "");
    carousel.Show();
    return std::nullopt;
}

// Tests the form only. An index such as -1 or 99 passes, because the number of panels is not known
// until Run looks at the carousel.
std::optional<std::string> Check(const ScriptLine& line) {
    const std::string& verb = line.args[0];
    if (verb == "click" || verb == "download") {
        if (line.args.size() != 2 || !platform::text::TryParseInt32(line.args[1])) {
            return "carousel " + verb + " needs a panel index";
        }
        return std::nullopt;
    }
    if ((verb == "categories" || verb == "apps" || verb == "hide" || verb == "state") &&
        line.args.size() == 1) {
        return std::nullopt;
    }
    if (verb == "open" && line.args.size() <= 2) {
        return std::nullopt;
    }
    return "unknown carousel command \"" + line.rest + "\"";
}

// Each verb acts first and then falls through to the report at the end; a failure returns its text
// early and logs no report. The verb "state" has no branch of its own, so it does nothing but
// report.
std::optional<std::string> Run(ContentBrowserController& carousel, const ScriptLine& line) {
    const std::string& verb = line.args[0];
    if (verb == "open") {
        if (auto problem = Open(carousel, line.args.size() == 2 ? line.args[1] : "")) {
            return problem;
        }
    } else if (verb == "categories") {
        carousel.GenerateContentButtons(CategoryTiles(), ContentType::ContentCategory, "VR videos", "");
        carousel.Show();
    } else if (verb == "apps") {
        // The apps of all table entries are joined into one list. A null table leaves it empty,
        // and the carousel is then shown with no apps.
        std::vector<AppContentPtr> apps;
        if (const auto& table = *PlatformContentController::Apps) {
            for (const auto& [name, list] : *table) {
                apps.insert(apps.end(), list.begin(), list.end());
            }
        }
        carousel.GenerateContentButtons(apps, ContentType::App, "Apps", "");
        carousel.Show();
    } else if (verb == "click" || verb == "download") {
        std::vector<ContentPanelBehaviour*> panels = LivePanels(carousel);
        int32_t index = *platform::text::TryParseInt32(line.args[1]);
        // The negative test comes first, since casting -1 to size_t would give a huge number. With
        // 3 panels, indices 0 to 2 pass.
        if (index < 0 || static_cast<size_t>(index) >= panels.size()) {
            return "no panel " + line.args[1];
        }
        ContentPanelBehaviour& panel = *panels[static_cast<size_t>(index)];
        platform::events::PointerEventData click;
        click.button = platform::events::InputButton::Left;
        if (verb == "click") {
            // A click goes to the panel itself, a download to the button on it. The button must be
            // active in the hierarchy, so a hidden one is reported and not pressed.
            panel.OnPointerClick(click);
        } else if (platform::ui::Button* button = panel.m_DownloadButton.Get();
                   button && button->entity()->ActiveInHierarchy()) {
            button->OnPointerClick(click);
        } else {
            return "panel " + line.args[1] + " shows no download button";
        }
    } else if (verb == "hide") {
        carousel.Hide();
    }
    // The panels are collected afresh here, so the log shows the carousel as it is after the
    // action.
    Report(carousel);
    return std::nullopt;
}

const char* DownloadStatusName(DownloadHelper::DownloadStatus status) {
    switch (status) {
        case DownloadHelper::DownloadStatus::Pending:
            return "Pending";
        case DownloadHelper::DownloadStatus::Running:
            return "Running";
        case DownloadHelper::DownloadStatus::Paused:
            return "Paused";
        case DownloadHelper::DownloadStatus::Successful:
            return "Successful";
        case DownloadHelper::DownloadStatus::Failed:
            return "Failed";
        case DownloadHelper::DownloadStatus::DoesNotExist:
            return "DoesNotExist";
    }
    // Reached only by a value outside the listed enumerators; it is named like a download that
    // does not exist.
    return "DoesNotExist";
}

// "downloads: 1 listed: Zermatt id 1 Running 40%", from a fresh report of the helper.
void LogDownloads() {
    // The refresh has to come before the list is read, so that the count, states and percentages
    // below belong to the same update.
    DownloadHelper::UpdateAllDownloadStatuses();
    const DownloadHelper::DownloadList& list = *DownloadHelper::ActiveDownloadOperations;
    std::string text = "downloads: " + std::to_string(list.size()) + " listed";
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& [video, id] = list[i];
        text += (i ? " | " : ": ") + video->Name() + " id " + std::to_string(id) + " " +
                DownloadStatusName(DownloadHelper::GetDownloadStatus(*video)) + " " +
                std::to_string(DownloadHelper::GetDownloadProgress(id)) + "%";
    }
    platform::Log::Info(text);
}

}  // namespace

void RegisterContentCommands(ScriptRunner& runner) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    command.maxArgs = 2;
    command.usage =
        "carousel open [CATEGORY] | categories | apps | click INDEX | download INDEX | hide | state";
    command.check = Check;
    command.run = [](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        std::optional<std::string> problem;
        device.Run([&] {
            // Looked up anew for each command, so no pointer to a carousel is kept from one line
            // to the next.
            auto* carousel = platform::FindFirst<ContentBrowserController>();
            problem =
                carousel ? Run(*carousel, line) : std::optional<std::string>("the scene has no carousel");
        });
        return problem;
    };
    runner.Register("carousel", std::move(command));

    // Registered on its own without a check function, as it ignores its script line and needs no
    // carousel in the scene.
    ScriptRunner::Command downloads;
    downloads.usage = "downloads";
    downloads.run = [](platform::Device& device, const ScriptLine&) -> std::optional<std::string> {
        device.Run([] { LogDownloads(); });
        return std::nullopt;
    };
    runner.Register("downloads", std::move(downloads));
}

}  // namespace tessel::runner
