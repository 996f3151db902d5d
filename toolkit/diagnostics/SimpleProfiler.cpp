/*
 * Keeps one record per key and measures between a start and a stop. The static calls fetch the
 * instance and pass the work to its private methods, doing nothing when there is none. Records are
 * owned by a vector in the order of their first start, and a map points into them for lookup by
 * key. Both outputs read the records through the same sorted view.
 */
#include "toolkit/diagnostics/SimpleProfiler.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace Kettleforge {

void SimpleProfiler::StartProfile(const std::string& key) {
    if (SimpleProfiler* profiler = Instance()) {
        profiler->Start(key);
    }
}

void SimpleProfiler::StopProfile(const std::string& key) {
    if (SimpleProfiler* profiler = Instance()) {
        profiler->Stop(key);
    }
}

void SimpleProfiler::Clear() {
    if (SimpleProfiler* profiler = Instance()) {
        // The pointers go before the records they point to. Running timings are lost as well: a
        // later stop of such a key warns that it was never started.
        profiler->data.clear();
        profiler->sections.clear();
    }
}

void SimpleProfiler::Report() {
    SimpleProfiler* profiler = Instance();
    if (!profiler) {
        return;
    }
    std::string text = kReportHeader;
    // A section whose first timing is still running is listed too, with zero calls.
    for (const ProfileData* section : profiler->SortedByTotal()) {
        text += "|       " + section->key + "       |       " + std::to_string(section->numCalls) +
                "       |       " + std::to_string(section->totalCalltime) + "       |       " +
                std::to_string(section->maxCalltime) + "      |\n";
    }
    platform::Log::Info(text);
}

std::vector<ProfileData> SimpleProfiler::GetCurrentProfileData() {
    std::vector<ProfileData> copies;
    if (SimpleProfiler* profiler = Instance()) {
        for (const ProfileData* section : profiler->SortedByTotal()) {
            copies.push_back(*section);
        }
    }
    return copies;
}

void SimpleProfiler::Start(const std::string& key) {
    // A new key gets a null pointer here, and the reference lets the new record be entered without
    // a second lookup. The record has its own allocation, so the pointer stays valid when the
    // vector grows.
    ProfileData*& section = data[key];
    if (!section) {
        sections.push_back(std::make_unique<ProfileData>());
        section = sections.back().get();
        section->key = key;
    }
    if (section->isOn) {
        platform::Log::Warning("Starting profile without stopping...re-entry?");
        return;
    }
    section->isOn = true;
    section->watch.Restart();
}

void SimpleProfiler::Stop(const std::string& key) {
    auto found = data.find(key);
    if (found == data.end()) {
        platform::Log::Warning("Stop without ever starting: " + key);
        return;
    }
    ProfileData& section = *found->second;
    if (!section.isOn) {
        platform::Log::Warning("Stopping profile while stopped...");
        return;
    }
    section.isOn = false;
    // Whole milliseconds are added for each timing: 5.9 ms and 7.9 ms give 5 + 7 = 12, not 13.
    int64_t elapsed = section.watch.ElapsedMilliseconds();
    section.watch.Stop();
    section.maxCalltime = std::max(section.maxCalltime, elapsed);
    ++section.numCalls;
    section.totalCalltime += elapsed;
}

std::vector<const ProfileData*> SimpleProfiler::SortedByTotal() const {
    std::vector<const ProfileData*> sorted;
    for (const auto& section : sections) {
        sorted.push_back(section.get());
    }
    // A stable sort with a strict comparison leaves equal totals in the order of first start.
    std::stable_sort(sorted.begin(), sorted.end(), [](const ProfileData* a, const ProfileData* b) {
        return a->totalCalltime > b->totalCalltime;
    });
    return sorted;
}

}  // namespace Kettleforge
