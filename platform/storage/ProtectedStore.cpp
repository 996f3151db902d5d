/*
 * Keeps a map of strings in memory and mirrors it to one file, encrypted and authenticated with
 * AES-256-GCM under a random key from a second file. Construction loads or creates the key and,
 * only if that worked, decrypts the entries. A change is made on a copy of the map, which is
 * serialised, sealed and written before it replaces the map in memory, so a failed write changes
 * nothing there. The public methods take the mutex, and Persist runs with it held.
 */
#include "platform/storage/ProtectedStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"

namespace platform {
namespace {

constexpr const char* kLogPrefix = "Protected storage: ";
constexpr std::string_view kMagic = "TPS1";  // format marker and version; also authenticated
// Sizes in bytes: a 256-bit key, a 96-bit nonce and a 128-bit tag. They fix the layout of the
// files, so changing one makes existing files unreadable.
constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

// OPENSSL_cleanse is used because an ordinary fill of memory that is about to be released may be
// optimised away. clear alone would leave the bytes in the buffer.
void Wipe(std::string& secret) {
    if (!secret.empty()) {
        OPENSSL_cleanse(secret.data(), secret.size());
    }
    secret.clear();
}

// Holds a plaintext buffer and wipes it when it goes away.
struct WipedString {
    std::string text;
    ~WipedString() { Wipe(text); }
};

void WipeEntries(std::map<std::string, std::string, std::less<>>& entries) {
    for (auto& entry : entries) {
        Wipe(entry.second);
    }
    entries.clear();
}

// Writes four bytes, lowest first, whatever the byte order of the host: 300 is 0x12C and becomes
// 2C 01 00 00.
void AppendLength(std::string& out, size_t length) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((length >> shift) & 0xFF));
    }
}

bool ReadLength(std::string_view& in, size_t& length) {
    if (in.size() < 4) {
        return false;
    }
    length = 0;
    for (int i = 0; i < 4; ++i) {
        // The cast to unsigned char comes first because char may be signed; a byte such as 0xFF
        // would otherwise fill the higher bits with ones.
        length |= static_cast<size_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    }
    in.remove_prefix(4);
    return true;
}

// The length is compared with what is left before anything is copied, so a damaged length gives
// false and not a huge allocation. `in` moves past the chunk, ready for the next call.
bool ReadChunk(std::string_view& in, std::string& out) {
    size_t length = 0;
    if (!ReadLength(in, length) || in.size() < length) {
        return false;
    }
    out.assign(in.substr(0, length));
    in.remove_prefix(length);
    return true;
}

// The entry count comes first, then each key and value behind its own length, so both may hold any
// byte. One entry "a" with the value "xy" takes 4 + (4 + 1) + (4 + 2) = 15 bytes.
void Serialise(const std::map<std::string, std::string, std::less<>>& entries, std::string& out) {
    AppendLength(out, entries.size());
    for (const auto& [key, value] : entries) {
        AppendLength(out, key.size());
        out += key;
        AppendLength(out, value.size());
        out += value;
    }
}

// After false, `entries` may hold the part read so far, which the caller has to discard.
bool Deserialise(std::string_view in, std::map<std::string, std::string, std::less<>>& entries) {
    size_t count = 0;
    if (!ReadLength(in, count)) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        std::string key;
        WipedString value;
        if (!ReadChunk(in, key) || !ReadChunk(in, value.text)) {
            return false;
        }
        entries[key] = value.text;
    }
    // Bytes left behind the last entry mean that count and content disagree, so the whole is
    // rejected.
    return in.empty();
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Layout: magic, nonce, ciphertext, tag. The magic is authenticated as associated data.
std::optional<std::string> Seal(std::string_view key, std::string_view plaintext) {
    std::string out(kMagic);
    std::string nonce(kNonceSize, '\0');
    // Drawn anew for each call, because GCM no longer protects its data when a nonce is repeated
    // under one key. It need not be secret and is stored in front of the ciphertext, where Open
    // finds it.
    if (RAND_bytes(Bytes(nonce), static_cast<int>(nonce.size())) != 1) {
        return std::nullopt;
    }
    out += nonce;
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    // The order matters: the cipher, then the nonce length, then key and nonce, then the
    // associated data. The update without an output buffer feeds the magic into the tag and
    // encrypts nothing.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(key), Bytes(nonce)) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &length, Bytes(kMagic), kMagic.size()) != 1) {
        return std::nullopt;
    }
    const size_t header = out.size();
    // GCM ciphertext is as long as its plaintext, so the final size is known here. An empty map
    // serialises to 4 bytes and gives 4 + 12 + 4 + 16 = 36. Resizing may move the buffer, so the
    // pointer is taken afterwards.
    out.resize(header + plaintext.size() + kTagSize);
    unsigned char* cipher = Bytes(out) + header;
    if (EVP_EncryptUpdate(ctx.get(), cipher, &length, Bytes(plaintext), static_cast<int>(plaintext.size())) !=
        1) {
        return std::nullopt;
    }
    int finalLength = 0;
    // The tag can be fetched only after the final step, and goes right behind the ciphertext.
    if (EVP_EncryptFinal_ex(ctx.get(), cipher + length, &finalLength) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, cipher + length + finalLength) != 1) {
        return std::nullopt;
    }
    out.resize(header + static_cast<size_t>(length + finalLength) + kTagSize);
    return out;
}

bool Open(std::string_view key, std::string_view sealed, std::string& plaintext) {
    // Checking the size first keeps the cuts below in range: anything under 4 + 12 + 16 = 32 bytes
    // cannot hold magic, nonce and tag.
    if (sealed.size() < kMagic.size() + kNonceSize + kTagSize || sealed.substr(0, kMagic.size()) != kMagic) {
        return false;
    }
    std::string_view nonce = sealed.substr(kMagic.size(), kNonceSize);
    std::string_view cipher = sealed.substr(kMagic.size() + kNonceSize);
    // A copy, because the call that sets the tag takes a non-const pointer and `sealed` is
    // read-only.
    std::string tag(cipher.substr(cipher.size() - kTagSize));
    cipher.remove_suffix(kTagSize);

    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(key), Bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &length, Bytes(kMagic), kMagic.size()) != 1) {
        return false;
    }
    // Decryption fills this buffer before the tag has been verified, so its content must not be
    // used unless Open returns true.
    plaintext.resize(cipher.size());
    if (EVP_DecryptUpdate(ctx.get(), Bytes(plaintext), &length, Bytes(cipher),
                          static_cast<int>(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1) {
        return false;
    }
    int finalLength = 0;
    if (EVP_DecryptFinal_ex(ctx.get(), Bytes(plaintext) + length, &finalLength) != 1) {
        return false;  // authentication failed: wrong key or altered bytes
    }
    plaintext.resize(static_cast<size_t>(length + finalLength));
    return true;
}

}  // namespace

ProtectedStore::ProtectedStore(const std::filesystem::path& folder)
    : ProtectedStore(folder / kDefaultFileName, folder / kDefaultKeyFileName) {}

ProtectedStore::ProtectedStore(std::filesystem::path storeFile, std::filesystem::path keyFile)
    : m_StorePath(std::move(storeFile)), m_KeyPath(std::move(keyFile)) {
    std::error_code error;
    // The two files may lie in different folders. A failure here is not logged at this point; it
    // shows when a file in that folder cannot be written.
    for (const auto& path : {m_StorePath, m_KeyPath}) {
        if (path.has_parent_path()) {
            std::filesystem::create_directories(path.parent_path(), error);
        }
    }
    // Without a key the map stays empty and Persist refuses to write, so an existing store file is
    // not overwritten.
    if (LoadOrCreateKey()) {
        LoadEntries();
    }
}

ProtectedStore::~ProtectedStore() {
    WipeEntries(m_Entries);
    Wipe(m_Key);
}

bool ProtectedStore::LoadOrCreateKey() {
    std::error_code error;
    const bool keyExists = std::filesystem::exists(m_KeyPath, error);
    if (keyExists) {
        WipedString key;
        key.text = ReadFile(m_KeyPath).value_or("");
        // An unreadable file counts as empty and fails here too. No new key is written in its
        // place, since that would give up the entries sealed with the old one.
        if (key.text.size() != kKeySize) {
            Log::Error(std::string(kLogPrefix) + "the device key file \"" + m_KeyPath.string() +
                       "\" is unreadable or damaged; protected storage is unavailable");
            return false;
        }
        struct stat info {};
        // 077 selects the bits of group and others: 0644 leaves 044 and is tightened, 0600 leaves
        // 0. The key is used in both cases.
        if (::stat(m_KeyPath.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
            Log::Warning(std::string(kLogPrefix) + "the device key file \"" + m_KeyPath.string() +
                         "\" was readable by others; restricting it to the user");
            ::chmod(m_KeyPath.c_str(), 0600);
        }
        m_Key = key.text;
        return true;
    }
    // No new key can open the old entries, so the code reports this and goes on to create one. The
    // old store file stays until the next successful write replaces it.
    if (std::filesystem::exists(m_StorePath, error)) {
        Log::Error(std::string(kLogPrefix) + "the device key file \"" + m_KeyPath.string() +
                   "\" is missing; the stored entries cannot be read and are treated as empty");
    }
    WipedString key;
    key.text.assign(kKeySize, '\0');
    if (RAND_bytes(Bytes(key.text), static_cast<int>(kKeySize)) != 1 ||
        !WriteFileAtomically(m_KeyPath, key.text, 0600)) {
        Log::Error(std::string(kLogPrefix) + "could not create the device key file \"" + m_KeyPath.string() +
                   "\"; protected storage is unavailable");
        return false;
    }
    // Set only once the file is written: entries sealed with a key held in memory alone could not
    // be opened after a restart.
    m_Key = key.text;
    return true;
}

void ProtectedStore::LoadEntries() {
    auto sealed = ReadFile(m_StorePath);
    // A missing store file is normal on the first start and leaves the map empty; ReadFile has
    // logged any other cause.
    if (!sealed) {
        return;
    }
    WipedString plaintext;
    // Filled apart from m_Entries, so a partly decoded map does not become visible.
    Entries entries;
    if (!Open(m_Key, *sealed, plaintext.text) || !Deserialise(plaintext.text, entries)) {
        WipeEntries(entries);
        Log::Error(std::string(kLogPrefix) + "the stored entries in \"" + m_StorePath.string() +
                   "\" failed verification and are treated as empty");
        return;
    }
    m_Entries = std::move(entries);
}

// Takes the complete new map, not a change to it, and wipes it if any step fails.
bool ProtectedStore::Persist(Entries entries) {
    if (m_Key.empty()) {
        Log::Error(std::string(kLogPrefix) + "cannot write: no device key");
        WipeEntries(entries);
        return false;
    }
    WipedString plaintext;
    Serialise(entries, plaintext.text);
    auto sealed = Seal(m_Key, plaintext.text);
    if (!sealed) {
        Log::Error(std::string(kLogPrefix) + "could not encrypt the entries");
        WipeEntries(entries);
        return false;
    }
    if (!WriteFileAtomically(m_StorePath, *sealed, 0600)) {
        WipeEntries(entries);
        return false;
    }
    // Memory changes last, after the file is in place, so after a failed write Get still returns
    // the earlier values.
    WipeEntries(m_Entries);
    m_Entries = std::move(entries);
    return true;
}

std::optional<std::string> ProtectedStore::Get(std::string_view key) const {
    std::lock_guard lock(m_Mutex);
    auto found = m_Entries.find(key);
    if (found == m_Entries.end()) {
        return std::nullopt;
    }
    // Returned as a copy, which stays valid after the lock is released and the entry is changed or
    // deleted.
    return found->second;
}

bool ProtectedStore::Set(std::string_view key, std::string_view value) {
    std::lock_guard lock(m_Mutex);
    Entries entries = m_Entries;
    // A new key gets an empty slot here, so adding and replacing share one path. The old value is
    // wiped first, because assigning a longer one may free its buffer with the bytes still in it.
    std::string& slot = entries[std::string(key)];
    Wipe(slot);
    slot = value;
    return Persist(std::move(entries));
}

bool ProtectedStore::Delete(std::string_view key) {
    std::lock_guard lock(m_Mutex);
    // Deleting an absent entry succeeds without a write, and so also while no device key is
    // available.
    if (m_Entries.find(key) == m_Entries.end()) {
        return true;
    }
    Entries entries = m_Entries;
    auto removed = entries.find(key);
    Wipe(removed->second);
    entries.erase(removed);
    return Persist(std::move(entries));
}

bool ProtectedStore::DeleteAll() {
    std::lock_guard lock(m_Mutex);
    // Writes a sealed empty map; the store file and the device key both remain.
    return Persist({});
}

bool ProtectedStore::IsAvailable() const {
    std::lock_guard lock(m_Mutex);
    return !m_Key.empty();
}

}  // namespace platform
