#include "platform/testing/TempDir.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace platform::testing {

TempDir::TempDir() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() / ("tessel-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) {
            m_Path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

void TempDir::Write(const std::string& name, const std::string& contents) const {
    std::filesystem::create_directories((m_Path / name).parent_path());
    std::ofstream out(m_Path / name, std::ios::binary | std::ios::trunc);
    out << contents;
}

void TempDir::Write(const std::string& name, const std::vector<uint8_t>& contents) const {
    Write(name, std::string(contents.begin(), contents.end()));
}

std::string TempDir::Read(const std::string& name) const {
    std::ifstream in(m_Path / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool TempDir::Exists(const std::string& name) const {
    return std::filesystem::exists(m_Path / name);
}

}  // namespace platform::testing
