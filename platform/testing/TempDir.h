#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::testing {

// A fresh, empty folder under the system's temporary folder (TMPDIR), removed with everything in it
// when the object goes away. Each object gets its own folder, so tests running in parallel never meet.
class TempDir {
public:
    explicit TempDir(std::string_view prefix = "tessel-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    TempDir(TempDir&& other) noexcept;
    TempDir& operator=(TempDir&& other) noexcept;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return m_Path / relative; }

    // Writes a file below the folder (creating sub-folders) and returns its path.
    std::filesystem::path WriteFile(const std::filesystem::path& relative, std::string_view content) const;

private:
    void Remove();

    std::filesystem::path m_Path;
};

}  // namespace platform::testing
