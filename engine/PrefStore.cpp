#include "engine/PrefStore.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/Log.h"

namespace trackside::engine {
namespace {

namespace fs = std::filesystem;

// SQLite keeps these beside the store; they belong to it, so they move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// How long a write waits for another process holding the store before it gives up.
constexpr int kBusyTimeoutMs = 2000;
// Opening waits longer: a store that gives up there runs in memory and saves nothing all
// session, and a busy writer elsewhere can keep winning the lock for seconds on a loaded machine.
constexpr int kOpenBusyTimeoutMs = 15000;

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.native() + suffix);
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// SQLite reads a null pointer as SQL NULL, but an empty key or value is still a text.
const char* TextOf(std::string_view text) {
    return text.empty() ? "" : text.data();
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, TextOf(text), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

struct OpenFailure {
    // True when the file itself is at fault (then moving it aside helps); false when the trouble
    // is the place's (full disk, I/O, permissions, locks) and the file must stay where it is.
    bool fileIsBad;
    std::string reason;
};

// Only what SQLite says of the file's contents condemns it.
bool SaysTheFileIsBad(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return true;
        default:
            return false;
    }
}

// A file name as an SQLite URI path: everything but unreserved characters and "/" escaped.
std::string UriPath(const fs::path& file) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : fs::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Resets the lookup statement when the read is done, so no read transaction stays open and no
// binding points at the caller's key any longer.
class Lookup {
  public:
    Lookup(sqlite3_stmt* statement, std::string_view key, const fs::path& file)
        : statement_(statement) {
        int rc = BindText(statement_, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_step(statement_);
        found_ = rc == SQLITE_ROW;
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            Log::Error("Preference store " + file.string() + ": cannot read key '" +
                       std::string(key) + "': " + sqlite3_errstr(rc));
        }
    }
    ~Lookup() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;

    std::optional<PrefType> Type() const {
        if (!found_) return std::nullopt;
        switch (sqlite3_column_type(statement_, 0)) {
            case SQLITE_INTEGER:
                return PrefType::Int;
            case SQLITE_FLOAT:
                return PrefType::Float;
            case SQLITE_TEXT:
                return PrefType::String;
            default:
                return std::nullopt;  // written by something else; unreadable here
        }
    }
    sqlite3_stmt* Row() const { return statement_; }

  private:
    sqlite3_stmt* statement_;
    bool found_ = false;
};

// Renames the bad store (and its companions) to the first free "<file>.corrupt-<n>"; gives the
// new name, or nothing and the reason.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& reason) {
    fs::path target;
    for (int n = 1;; ++n) {
        target = WithSuffix(file, ".corrupt-" + std::to_string(n));
        bool taken = Exists(target);
        for (const char* suffix : kCompanionSuffixes)
            taken = taken || Exists(WithSuffix(target, suffix));
        if (!taken) break;
    }
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        reason = "it is damaged and cannot be moved to " + target.string() + ": " + ec.message();
        return std::nullopt;
    }
    // A log left behind would be replayed into a fresh store, so then none is started.
    for (const char* suffix : kCompanionSuffixes) {
        fs::path companion = WithSuffix(file, suffix);
        if (!Exists(companion)) continue;
        fs::rename(companion, WithSuffix(target, suffix), ec);
        if (ec) {
            reason = "it was moved to " + target.string() + " but " + companion.string() +
                     " cannot be: " + ec.message();
            return std::nullopt;
        }
    }
    return target;
}

}  // namespace

struct PrefStore::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* lookup = nullptr;
    sqlite3_stmt* upsert = nullptr;

    ~Impl() { Close(false); }

    // Opens and checks the store at `file`; on failure everything is closed again.
    std::optional<OpenFailure> Open(const fs::path& file);
    // A store in memory, with the values of the store at `file` when it can be read.
    void OpenInMemory(const fs::path& file);
    // `leaveFileAsIs` keeps SQLite from folding its log into a file that is about to be moved.
    void Close(bool leaveFileAsIs);
    // `bindValue` binds the value as parameter 2 of the write.
    template <class BindValue>
    bool Write(const fs::path& file, std::string_view key, BindValue bindValue) {
        int rc = BindText(upsert, 1, key);
        if (rc == SQLITE_OK) rc = bindValue(upsert);
        if (rc == SQLITE_OK) rc = sqlite3_step(upsert);
        std::string message = sqlite3_errmsg(db);
        sqlite3_reset(upsert);
        sqlite3_clear_bindings(upsert);
        if (rc == SQLITE_DONE) return true;
        Log::Error("Preference store " + file.string() + ": cannot write key '" + std::string(key) +
                   "': " + message);
        return false;
    }

  private:
    // `schemaStep`: the statement failed on the file's tables, which are then not ours.
    std::optional<OpenFailure> Fail(int rc, const std::string& what, bool schemaStep = false) {
        std::string reason = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        const bool fileIsBad = SaysTheFileIsBad(rc) || (schemaStep && (rc & 0xff) == SQLITE_ERROR);
        Close(fileIsBad);
        return OpenFailure{fileIsBad, reason};
    }
    std::optional<OpenFailure> PrepareStatements();
    // The first column of the first row of a one-off statement.
    int QueryText(const char* sql, std::string& text) {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW) {
                const unsigned char* first = sqlite3_column_text(statement, 0);
                text = first ? reinterpret_cast<const char*>(first) : "";
                rc = SQLITE_OK;
            }
        }
        sqlite3_finalize(statement);
        return rc;
    }
};

std::optional<OpenFailure> PrefStore::Impl::Open(const fs::path& file) {
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "cannot open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);

    std::string check;
    rc = QueryText("PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return Fail(rc, "cannot check");
    if (check != "ok") {
        Close(true);
        return OpenFailure{true, "integrity check failed: " + check};
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        Close(false);
        return OpenFailure{false, "the store is read-only"};
    }

    // Nothing is written before the file has proved to be our store (or a new one): a bad file
    // is moved aside as it was found.
    if (std::optional<OpenFailure> failure = PrepareStatements()) return failure;

    // WAL with a full sync on every commit: a write that returned survives a crash or power cut.
    std::string mode;
    rc = QueryText("PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK) return Fail(rc, "cannot set the journal mode");
    if (mode != "wal") {
        Log::Warning("Preference store " + file.string() + ": journal mode is '" + mode +
                     "' instead of WAL; writes stay durable but slower");
    }
    rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "cannot set synchronous mode");
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return std::nullopt;
}

std::optional<OpenFailure> PrefStore::Impl::PrepareStatements() {
    // ANY in a strict table keeps each value's own type.
    int rc = sqlite3_exec(db,
                          "CREATE TABLE IF NOT EXISTS prefs ("
                          "key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT",
                          nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "cannot create the table", true);
    rc = sqlite3_prepare_v3(db, "SELECT value FROM prefs WHERE key = ?1", -1,
                            SQLITE_PREPARE_PERSISTENT, &lookup, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "cannot prepare the lookup", true);
    rc = sqlite3_prepare_v3(db,
                            "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                            "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "cannot prepare the write", true);
    return std::nullopt;
}

void PrefStore::Impl::OpenInMemory(const fs::path& file) {
    Close(false);
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr) !=
            SQLITE_OK ||
        PrepareStatements()) {
        Log::Error("Preference store: not even a store in memory can be made");
        return;
    }
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return;
    // Immutable: read as it is, without the companions SQLite would have to create beside it.
    sqlite3_stmt* attach = nullptr;
    const std::string uri = "file:" + UriPath(file) + "?immutable=1";
    if (sqlite3_prepare_v2(db, "ATTACH ?1 AS saved", -1, &attach, nullptr) == SQLITE_OK &&
        BindText(attach, 1, uri) == SQLITE_OK && sqlite3_step(attach) == SQLITE_DONE) {
        // All or nothing: a store that cannot be read whole is not half copied.
        sqlite3_exec(db, "INSERT INTO prefs (key, value) SELECT key, value FROM saved.prefs",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db, "DETACH saved", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(attach);
}

void PrefStore::Impl::Close(bool leaveFileAsIs) {
    sqlite3_finalize(lookup);
    sqlite3_finalize(upsert);
    lookup = upsert = nullptr;
    if (db && leaveFileAsIs) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(db);
    db = nullptr;
}

PrefStore::PrefStore(const fs::path& file) : impl_(std::make_unique<Impl>()), file_(file) {
    const std::string reason = OpenFile();
    if (reason.empty()) return;
    impl_->OpenInMemory(file_);
    inMemory_ = true;
    Log::Warning("Preference store " + file_.string() + " cannot be used (" + reason +
                 "): progress will not be saved this time");
}

std::string PrefStore::OpenFile() {
    if (file_.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(file_.parent_path(), ec);
        if (ec) return "cannot create its folder: " + ec.message();
    }
    std::optional<OpenFailure> failure = impl_->Open(file_);
    if (!failure) return {};
    if (!failure->fileIsBad || !Exists(file_)) return failure->reason;
    std::string reason;
    std::optional<fs::path> moved = MoveAside(file_, reason);
    if (!moved) return reason;
    movedAside_ = *moved;
    Log::Warning("Preference store " + file_.string() + " could not be used (" + failure->reason +
                 "); moved it to " + movedAside_.string() + " and started a fresh store");
    failure = impl_->Open(file_);
    return failure ? "cannot create a fresh store: " + failure->reason : std::string();
}

PrefStore::~PrefStore() = default;

std::vector<std::string> PrefStore::Keys() const {
    std::vector<std::string> keys;
    sqlite3_stmt* statement = nullptr;
    if (!impl_->db || sqlite3_prepare_v2(impl_->db, "SELECT key FROM prefs ORDER BY key", -1,
                                         &statement, nullptr) != SQLITE_OK) {
        Log::Error("Preference store " + file_.string() + ": cannot list its keys");
        return keys;
    }
    while (sqlite3_step(statement) == SQLITE_ROW)
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return keys;
}

bool PrefStore::HasKey(std::string_view key) const {
    return TypeOf(key).has_value();
}

std::optional<PrefType> PrefStore::TypeOf(std::string_view key) const {
    return Lookup(impl_->lookup, key, file_).Type();
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    Lookup found(impl_->lookup, key, file_);
    if (found.Type() != PrefType::Int) return defaultValue;
    sqlite3_int64 value = sqlite3_column_int64(found.Row(), 0);
    // Only another program could have stored a wider integer; it is not ours to read.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(value);
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    Lookup found(impl_->lookup, key, file_);
    if (found.Type() != PrefType::Float) return defaultValue;
    // Stored from a float as a double, so this conversion is exact.
    return static_cast<float>(sqlite3_column_double(found.Row(), 0));
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    Lookup found(impl_->lookup, key, file_);
    if (found.Type() != PrefType::String) return std::string(defaultValue);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(found.Row(), 0));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(found.Row(), 0)));
}

bool PrefStore::SetInt(std::string_view key, int value) {
    return impl_->Write(file_, key,
                        [value](sqlite3_stmt* s) { return sqlite3_bind_int(s, 2, value); });
}

bool PrefStore::SetFloat(std::string_view key, float value) {
    // SQLite would turn NaN into NULL; a preference has no use for it.
    if (std::isnan(value)) {
        Log::Error("Preference store " + file_.string() + ": cannot write key '" +
                   std::string(key) + "': the value is not a number");
        return false;
    }
    return impl_->Write(file_, key, [value](sqlite3_stmt* s) {
        return sqlite3_bind_double(s, 2, static_cast<double>(value));
    });
}

bool PrefStore::SetString(std::string_view key, std::string_view value) {
    return impl_->Write(file_, key, [value](sqlite3_stmt* s) { return BindText(s, 2, value); });
}

}  // namespace trackside::engine
