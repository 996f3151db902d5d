#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/diagnostics/ProfileData.h"
#include "toolkit/util/Singleton.h"

namespace Kettleforge {

// Times named code sections with a stopwatch and writes a table of call counts and times to the
// log. Every operation is static and goes to the single instance, made on first use; once that
// instance has been destroyed they do nothing.
class SimpleProfiler : public Singleton<SimpleProfiler> {
public:
    static void StartProfile(const std::string& key);
    static void StopProfile(const std::string& key);
    static void Clear();
    // Logs the table, sections by total time, the longest first (ties in the order first started).
    static void Report();
    // A copy of every section, by total time, the longest first; empty once the instance is gone.
    static std::vector<ProfileData> GetCurrentProfileData();

    static constexpr const char* kReportHeader =
        "|       Key       |       Num Calls       |       Total Time       |       Max Time       |\n";

private:
    void Start(const std::string& key);
    void Stop(const std::string& key);
    std::vector<const ProfileData*> SortedByTotal() const;

    // Sections in the order they were first started; `data` finds them by key.
    std::vector<std::unique_ptr<ProfileData>> sections;
    std::unordered_map<std::string, ProfileData*> data;
};

}  // namespace Kettleforge
