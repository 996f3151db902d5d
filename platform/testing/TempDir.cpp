/*
 * Owns one folder on disk through m_Path, where an empty path means that nothing is owned.
 * Construction creates the folder, moves hand it over and Remove deletes it, so exactly one object
 * is responsible for a folder at a time.
 */
#include "platform/testing/TempDir.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace platform::testing {

TempDir::TempDir(std::string_view prefix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp replaces the six X characters in place, so it needs a writable, null-terminated
    // copy; pattern stays intact for the error message.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("Could not create a temporary folder from " + pattern);
    }
    m_Path = name.data();
}

TempDir::~TempDir() {
    Remove();
}

TempDir::TempDir(TempDir&& other) noexcept : m_Path(std::move(other.m_Path)) {
    // A moved-from path has no guaranteed value. Clearing it keeps the other destructor from
    // deleting the folder this object now owns.
    other.m_Path.clear();
}

TempDir& TempDir::operator=(TempDir&& other) noexcept {
    if (this != &other) {
        // The folder held so far goes first; once its path is overwritten, nothing could remove
        // it.
        Remove();
        m_Path = std::move(other.m_Path);
        other.m_Path.clear();
    }
    return *this;
}

std::filesystem::path TempDir::WriteFile(const std::filesystem::path& relative,
                                         std::string_view content) const {
    auto path = m_Path / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) {
        throw std::runtime_error("Could not write test file " + path.string());
    }
    return path;
}

void TempDir::Write(const std::string& relative, const std::vector<uint8_t>& content) const {
    // The explicit length keeps zero bytes inside the content.
    WriteFile(relative, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

std::string TempDir::Read(const std::string& relative) const {
    std::ifstream in(m_Path / relative, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void TempDir::Remove() {
    if (m_Path.empty()) {
        return;
    }
    // The overloads taking an error code don't throw on file system errors, which matters because
    // the destructor and the noexcept move assignment call this.
    std::error_code ignored;
    // Restore write access first, so folders a test made read-only can be emptied.
    std::filesystem::permissions(m_Path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_Path, ignored);
    m_Path.clear();
}

}  // namespace platform::testing
