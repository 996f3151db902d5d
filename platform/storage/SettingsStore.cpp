#include "platform/storage/SettingsStore.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr const char* kSettingsLogPrefix = "Settings store: ";

// The stored type of each row; getters only read values of their own type.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindText = 2;

// Finalises a prepared statement when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        m_Ok = sqlite3_prepare_v2(db, sql, -1, &m_Stmt, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(m_Stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return m_Ok; }
    sqlite3_stmt* Get() const { return m_Stmt; }

    bool BindText(int index, std::string_view text) {
        return sqlite3_bind_text(m_Stmt, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }

    // Runs a statement that returns no rows, ready to be bound and run again.
    bool Run() {
        int rc = sqlite3_step(m_Stmt);
        sqlite3_reset(m_Stmt);
        sqlite3_clear_bindings(m_Stmt);
        return rc == SQLITE_DONE;
    }

private:
    sqlite3_stmt* m_Stmt = nullptr;
    bool m_Ok = false;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    int size = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& folder, std::string_view fileName)
    : m_Path(folder / fileName) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error(std::string(kSettingsLogPrefix) + "could not create the folder \"" + folder.string() +
                   "\": " + error.message());
    }
    Open();
}

SettingsStore::~SettingsStore() {
    bool pending;
    {
        std::lock_guard lock(m_Mutex);
        pending = m_ClearAll || !m_Changed.empty();
    }
    if (pending && !Save()) {
        Log::Error(std::string(kSettingsLogPrefix) + "unsaved changes were lost when the store closed");
    }
    Close();
}

void SettingsStore::Open() {
    int rc = sqlite3_open_v2(m_Path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error(std::string(kSettingsLogPrefix) + "could not open \"" + m_Path.string() + "\": " +
                   (m_Db ? sqlite3_errmsg(m_Db) : sqlite3_errstr(rc)) + "; values stay in memory only");
        Close();
        return;
    }
    sqlite3_busy_timeout(m_Db, 2000);
    // WAL keeps readers and the writer apart; FULL makes every committed Save durable, also on power loss.
    bool ready = Execute("PRAGMA journal_mode=WAL") && Execute("PRAGMA synchronous=FULL") &&
                 Execute(
                     "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
                     "NULL, value)") &&
                 Load();
    if (!ready) {
        Log::Error(std::string(kSettingsLogPrefix) + "could not read \"" + m_Path.string() +
                   "\"; values stay in memory only");
        Close();
    }
}

void SettingsStore::Close() {
    if (m_Db) {
        sqlite3_close(m_Db);
        m_Db = nullptr;
    }
}

bool SettingsStore::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_Db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        Log::Error(std::string(kSettingsLogPrefix) + (message ? message : "unknown database error"));
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool SettingsStore::Load() {
    Statement select(m_Db, "SELECT key, kind, value FROM settings");
    if (!select.Ok()) {
        Log::Error(std::string(kSettingsLogPrefix) + sqlite3_errmsg(m_Db));
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.Get();
        std::string key = ColumnText(row, 0);
        int valueType = sqlite3_column_type(row, 2);
        switch (sqlite3_column_int(row, 1)) {
            case kKindInt: {
                sqlite3_int64 number = sqlite3_column_int64(row, 2);
                if (valueType != SQLITE_INTEGER || number < std::numeric_limits<int32_t>::min() ||
                    number > std::numeric_limits<int32_t>::max()) {
                    Log::Warning(std::string(kSettingsLogPrefix) + "ignoring a malformed integer under \"" +
                                 key + "\"");
                    continue;
                }
                m_Values[key] = static_cast<int32_t>(number);
                break;
            }
            case kKindFloat:
                // SQLite cannot hold NaN as a number and stores it as NULL.
                m_Values[key] = valueType == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                         : static_cast<float>(sqlite3_column_double(row, 2));
                break;
            case kKindText:
                m_Values[key] = ColumnText(row, 2);
                break;
            default:
                Log::Warning(std::string(kSettingsLogPrefix) + "ignoring a value of unknown type under \"" +
                             key + "\"");
                break;
        }
    }
    if (rc != SQLITE_DONE) {
        Log::Error(std::string(kSettingsLogPrefix) + sqlite3_errmsg(m_Db));
        m_Values.clear();
        return false;
    }
    return true;
}

template <typename T>
T SettingsStore::Get(std::string_view key, T defaultValue) const {
    std::lock_guard lock(m_Mutex);
    auto found = m_Values.find(key);
    if (found == m_Values.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    return Get(key, defaultValue);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}

void SettingsStore::Set(std::string_view key, Value value) {
    std::lock_guard lock(m_Mutex);
    auto found = m_Values.find(key);
    if (found == m_Values.end()) {
        m_Values.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
    MarkChanged(key);
}

void SettingsStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(m_Mutex);
    return m_Values.find(key) != m_Values.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(m_Mutex);
    auto found = m_Values.find(key);
    if (found != m_Values.end()) {
        m_Values.erase(found);
        MarkChanged(key);
    }
}

void SettingsStore::DeleteAll() {
    std::lock_guard lock(m_Mutex);
    m_Values.clear();
    m_Changed.clear();
    m_ClearAll = true;
}

void SettingsStore::MarkChanged(std::string_view key) {
    if (m_Changed.find(key) == m_Changed.end()) {
        m_Changed.emplace(key);
    }
}

bool SettingsStore::IsPersistent() const {
    std::lock_guard lock(m_Mutex);
    return m_Db != nullptr;
}

bool SettingsStore::Save() {
    std::lock_guard lock(m_Mutex);
    if (!m_Db) {
        Log::Error(std::string(kSettingsLogPrefix) + "cannot save: the database \"" + m_Path.string() +
                   "\" is not open");
        return false;
    }
    if (!m_ClearAll && m_Changed.empty()) {
        return true;
    }
    if (!Execute("BEGIN IMMEDIATE")) {
        return false;
    }
    if (!WriteChanges()) {
        Log::Error(std::string(kSettingsLogPrefix) + "save failed: " + sqlite3_errmsg(m_Db));
        Execute("ROLLBACK");
        return false;
    }
    if (!Execute("COMMIT")) {
        Execute("ROLLBACK");
        return false;
    }
    m_Changed.clear();
    m_ClearAll = false;
    return true;
}

bool SettingsStore::WriteChanges() {
    if (m_ClearAll && !Execute("DELETE FROM settings")) {
        return false;
    }
    Statement upsert(m_Db, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement remove(m_Db, "DELETE FROM settings WHERE key = ?1");
    if (!upsert.Ok() || !remove.Ok()) {
        return false;
    }
    for (const auto& key : m_Changed) {
        auto found = m_Values.find(key);
        if (found == m_Values.end()) {
            if (!remove.BindText(1, key) || !remove.Run()) {
                return false;
            }
            continue;
        }
        sqlite3_stmt* stmt = upsert.Get();
        bool bound = upsert.BindText(1, key);
        if (const auto* number = std::get_if<int32_t>(&found->second)) {
            bound = bound && sqlite3_bind_int(stmt, 2, kKindInt) == SQLITE_OK &&
                    sqlite3_bind_int64(stmt, 3, *number) == SQLITE_OK;
        } else if (const auto* real = std::get_if<float>(&found->second)) {
            bound = bound && sqlite3_bind_int(stmt, 2, kKindFloat) == SQLITE_OK &&
                    sqlite3_bind_double(stmt, 3, *real) == SQLITE_OK;
        } else {
            bound = bound && sqlite3_bind_int(stmt, 2, kKindText) == SQLITE_OK &&
                    upsert.BindText(3, std::get<std::string>(found->second));
        }
        if (!bound || !upsert.Run()) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
