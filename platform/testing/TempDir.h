#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

    // Shorthands with text paths, for tests that pass paths to APIs taking strings.
    std::string File(const std::string& relative) const { return (m_Path / relative).string(); }
    void Write(const std::string& relative, std::string_view content) const { WriteFile(relative, content); }
    void Write(const std::string& relative, const std::vector<uint8_t>& content) const;
    // The whole file, or empty text when it does not exist.
    std::string Read(const std::string& relative) const;
    bool Exists(const std::string& relative) const { return std::filesystem::exists(m_Path / relative); }

private:
    void Remove();

    std::filesystem::path m_Path;
};

}  // namespace platform::testing
