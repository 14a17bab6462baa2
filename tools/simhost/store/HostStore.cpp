// Opening the machine file, its schema, transactions, machine facts, failure rules and the log.
#include "HostStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

#include "Statement.h"

namespace skyvane::simhost {
namespace {

// Milliseconds; shared by the wait for the lock file and SQLite's busy timeout, so one open can
// spend this long on each in turn.
constexpr int kBusyTimeoutMs = 20000;

// An unset variable and one set to nothing both come back empty, so callers need a single test.
std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// An exclusive lock on <root>/machine.db.lock, held while a process opens the machine: the
// switch of a fresh file to WAL, the schema and the seeding are one process's at a time.
// SQLite's busy timeout does not cover the switch: two connections that both read the fresh file
// and then both ask for the exclusive lock the switch takes deadlock, and SQLite answers one of
// them "database is locked" at once instead of waiting. The lock goes with its descriptor, so a
// process that dies holding it frees it.
class OpenLock {
public:
    // O_CREAT makes the lock file on first use, and nothing here deletes it. O_CLOEXEC keeps the
    // descriptor out of programs this process executes; an inherited copy would hold the lock
    // after this object is gone.
    explicit OpenLock(const std::string& path) : fd_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ < 0) {
            throw StoreError("cannot open " + path + ": " + std::strerror(errno));
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
        auto pause = std::chrono::microseconds(200);
        // Polls with LOCK_NB because a blocking flock has no time limit. A lock that is taken
        // (EWOULDBLOCK) or a signal (EINTR) leads to another try; any other error ends the wait at
        // once.
        while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            // Saved first, since later calls may overwrite errno before the message is built.
            const int error = errno;
            if ((error != EWOULDBLOCK && error != EINTR) || std::chrono::steady_clock::now() > deadline) {
                const std::string reason =
                    error == EWOULDBLOCK ? "held by another process" : std::strerror(error);
                // A constructor that throws never gets its destructor run, so the descriptor has
                // to be closed by hand here.
                close(fd_);
                throw StoreError("cannot lock " + path + ": " + reason);
            }
            std::this_thread::sleep_for(pause);
            // The pause doubles up to a cap of 10 ms: 200, 400, 800, 1600, 3200, 6400, then 10000
            // microseconds. A short hold is noticed quickly and a long one costs little CPU.
            pause = std::min(pause * 2, std::chrono::microseconds(10000));
        }
    }
    ~OpenLock() { close(fd_); }
    OpenLock(const OpenLock&) = delete;
    OpenLock& operator=(const OpenLock&) = delete;

private:
    int fd_;
};

}  // namespace

// Picks the machine's directory: SKYVANE_HOST_ROOT as it stands, else skyvane-simhost under
// XDG_STATE_HOME, else under .local/state in HOME. With none of the three set the result is the
// relative path ./.local/state/skyvane-simhost, which depends on the working directory.
std::string HostRoot() {
    std::string root = EnvOrEmpty("SKYVANE_HOST_ROOT");
    if (root.empty()) {
        std::string state = EnvOrEmpty("XDG_STATE_HOME");
        if (state.empty()) {
            const std::string home = EnvOrEmpty("HOME");
            state = (home.empty() ? std::string(".") : home) + "/.local/state";
        }
        root = state + "/skyvane-simhost";
    }
    // The error code overload keeps this from throwing. A directory that could not be made shows
    // up later, when Open fails to open the lock file inside it and throws StoreError.
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    return root;
}

// Takes ownership of an open connection; the destructor closes it.
HostStore::HostStore(std::string root, sqlite3* db) : root_(std::move(root)), db_(db) {}

HostStore::~HostStore() {
    sqlite3_close_v2(db_);
}

std::unique_ptr<HostStore> HostStore::Open(const std::string& root) {
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    const std::string path = root + "/machine.db";
    // Taken before the database is touched and declared before the store, so if a later step
    // throws, the connection is closed while the lock is still held.
    const OpenLock lock(path + ".lock");
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and the error text belongs
        // to it, so the text is copied before the close. A null handle means there was no memory
        // for one.
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        throw StoreError("cannot open " + path + ": " + message);
    }
    // From here the store owns the connection, so a throw from any step below closes it.
    std::unique_ptr<HostStore> store(new HostStore(root, db));
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    store->Exec("PRAGMA journal_mode=WAL");
    store->Exec("PRAGMA synchronous=NORMAL");
    store->Exec("PRAGMA foreign_keys=ON");
    // Schema, seeding and the marker commit together. A process that dies halfway leaves no marker
    // and no partial machine, so the next open seeds from the start; once the marker is there,
    // later opens keep the machine as it was left.
    store->Transaction([&store] {
        store->CreateSchema();
        if (store->Fact("machine.seeded").empty()) {
            store->SeedDefaultMachine();
            store->SetFact("machine.seeded", "1");
        }
    });
    return store;
}

// Runs one or more statements without parameters and discards any rows. It stops at the first
// failure, and what ran before stays in effect unless a surrounding transaction rolls it back.
void HostStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message buffer is SQLite's allocation, so it is copied and then released with
        // sqlite3_free before the throw.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw StoreError(std::string(sql) + ": " + message);
    }
}

// Runs at every open, which IF NOT EXISTS makes harmless. It also means a table that already
// exists is left exactly as it is: a column added to the text below reaches only files that lack
// the table.
void HostStore::CreateSchema() {
    Exec(R"sql(
CREATE TABLE IF NOT EXISTS fact (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS reg_key (
    lpath TEXT PRIMARY KEY,      -- folded full path, the lookup key
    path TEXT NOT NULL,          -- full path as created
    lparent TEXT NOT NULL,       -- folded parent path ('' for keys right under HKLM)
    lname TEXT NOT NULL,         -- folded own name, the enumeration order
    name TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS reg_key_by_parent ON reg_key (lparent, lname);
CREATE TABLE IF NOT EXISTS reg_value (
    id INTEGER PRIMARY KEY,      -- creation order, kept when the value is overwritten
    lkey TEXT NOT NULL,
    lname TEXT NOT NULL,
    name TEXT NOT NULL,
    type INTEGER NOT NULL,
    data BLOB NOT NULL,
    UNIQUE (lkey, lname));
CREATE TABLE IF NOT EXISTS client (
    id INTEGER PRIMARY KEY, mac TEXT NOT NULL UNIQUE, ip TEXT NOT NULL, name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS adapter (
    name TEXT PRIMARY KEY, product TEXT NOT NULL, status INTEGER NOT NULL,
    metric INTEGER NOT NULL, internet INTEGER NOT NULL, idx INTEGER NOT NULL,
    ifindex INTEGER NOT NULL, guid TEXT NOT NULL, address TEXT NOT NULL, mac TEXT NOT NULL,
    gateway TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS sharing (connection TEXT PRIMARY KEY, role TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS arp (
    id INTEGER PRIMARY KEY, iface TEXT NOT NULL, ip TEXT NOT NULL, mac TEXT NOT NULL,
    UNIQUE (iface, ip));
CREATE TABLE IF NOT EXISTS fail_rule (
    id INTEGER PRIMARY KEY, pattern TEXT NOT NULL, out TEXT NOT NULL, err TEXT NOT NULL,
    exit_code INTEGER NOT NULL, times INTEGER NOT NULL, run_too INTEGER NOT NULL,
    skip INTEGER NOT NULL DEFAULT 0, delay_ms INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS mobile_client (
    id INTEGER PRIMARY KEY, mac TEXT NOT NULL UNIQUE, ip TEXT NOT NULL, name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS command_log (
    id INTEGER PRIMARY KEY, exit_code INTEGER NOT NULL, line TEXT NOT NULL);
)sql");
}

// Runs body so that its changes are kept or undone together, and passes its exception on. Calls
// may nest, which lets a setter that opens its own transaction be used inside a larger one. Inner
// changes become permanent only when the outermost level commits; if that level fails, they go
// too.
void HostStore::Transaction(const std::function<void()>& body) {
    if (transactionDepth_ > 0) {
        // Nested: a savepoint, so a failing inner step undoes only its own changes.
        const std::string name = "nested" + std::to_string(transactionDepth_);
        Exec(("SAVEPOINT " + name).c_str());
        // Raised only after the savepoint exists, so a failed SAVEPOINT leaves the depth right.
        // The depth also keeps names distinct: the first nested level is nested1, one inside it
        // nested2.
        ++transactionDepth_;
        try {
            body();
        } catch (...) {
            --transactionDepth_;
            // ROLLBACK TO undoes the changes but leaves the savepoint open, hence the RELEASE
            // after it. Calling SQLite directly ignores a failure here, where Exec would throw and
            // replace the exception being passed on.
            sqlite3_exec(db_, ("ROLLBACK TO " + name + "; RELEASE " + name).c_str(), nullptr, nullptr,
                         nullptr);
            throw;
        }
        --transactionDepth_;
        Exec(("RELEASE " + name).c_str());
        return;
    }
    // IMMEDIATE takes the write lock at the start, where the busy timeout applies. A body that
    // reads first and writes later, as TakeFailRule does, could otherwise be refused the lock
    // midway because another connection wrote in between.
    Exec("BEGIN IMMEDIATE");
    transactionDepth_ = 1;
    try {
        body();
        // Inside the try, so a commit that fails is rolled back and reported like a failing body.
        Exec("COMMIT");
    } catch (...) {
        transactionDepth_ = 0;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    transactionDepth_ = 0;
}

// --- facts ----------------------------------------------------------------------------------

std::string HostStore::Fact(const std::string& key, const std::string& fallback) const {
    Statement query(db_, "SELECT value FROM fact WHERE key = ?");
    query.Bind(1, key);
    // The fallback stands in only for a missing row; a stored empty value is returned as empty.
    return query.Step() ? query.Text(0) : fallback;
}

void HostStore::SetFact(const std::string& key, const std::string& value) {
    Statement upsert(db_,
                     "INSERT INTO fact (key, value) VALUES (?, ?) "
                     "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    upsert.Bind(1, key).Bind(2, value).Run();
}

// Yes/no facts are true only for the exact text "yes". Without a row the fallback decides, so here
// a machine that never stored the fact counts as elevated.
bool HostStore::Elevated() const {
    return Fact("elevated", "yes") == "yes";
}
void HostStore::SetElevated(bool elevated) {
    SetFact("elevated", elevated ? "yes" : "no");
}
std::string HostStore::ElevationPrompt() const {
    return Fact("elevation.prompt", "accept");
}
void HostStore::SetElevationPrompt(const std::string& answer) {
    SetFact("elevation.prompt", answer);
}
std::string HostStore::OsVersion() const {
    return Fact("os.version", "10.0.19045");
}
void HostStore::SetOsVersion(const std::string& version) {
    SetFact("os.version", version);
}

std::uint32_t HostStore::ExecutionState() const {
    // Flags are kept as decimal text, so 2147483649 is stored as "2147483649" and parsed back
    // unchanged. Text that does not start with a number makes stoul throw.
    return static_cast<std::uint32_t>(std::stoul(Fact("execution.state", "0")));
}
void HostStore::SetExecutionState(std::uint32_t flags) {
    SetFact("execution.state", std::to_string(flags));
}

bool HostStore::WlanSvcRunning() const {
    return Fact("wlansvc.running", "yes") == "yes";
}
// Stopping the service also turns off the hosted network and the mobile hotspot, in one
// transaction, so no other process sees a network still up without its service. Starting it again
// does not bring them back.
void HostStore::SetWlanSvcRunning(bool running) {
    Transaction([&] {
        SetFact("wlansvc.running", running ? "yes" : "no");
        if (!running) {
            SetHostedNetworkStarted(false);
            SetMobileHotspotOn(false);
        }
    });
}

bool HostStore::WirelessPresent() const {
    return Fact("wireless.present", "yes") == "yes";
}
// Removing the adapter takes both networks down with it; putting it back changes only this fact.
void HostStore::SetWirelessPresent(bool present) {
    Transaction([&] {
        SetFact("wireless.present", present ? "yes" : "no");
        if (!present) {
            SetHostedNetworkStarted(false);
            SetMobileHotspotOn(false);
        }
    });
}

bool HostStore::HostedNetworkSupported() const {
    return Fact("hostednetwork.supported", "yes") == "yes";
}
void HostStore::SetHostedNetworkSupported(bool supported) {
    Transaction([&] {
        SetFact("hostednetwork.supported", supported ? "yes" : "no");
        // Unlike the service, adapter and radio setters, this one leaves the mobile hotspot alone.
        if (!supported) {
            SetHostedNetworkStarted(false);
        }
    });
}

bool HostStore::WifiRadioOn() const {
    return Fact("wifi.radio", "on") == "on";
}
// The stored words are "on" and "off", not yes and no, and the getter compares with "on".
// Switching the radio off stops both networks.
void HostStore::SetWifiRadioOn(bool on) {
    Transaction([&] {
        SetFact("wifi.radio", on ? "on" : "off");
        if (!on) {
            SetHostedNetworkStarted(false);
            SetMobileHotspotOn(false);
        }
    });
}

bool HostStore::SharingAvailable() const {
    return Fact("sharing.available", "yes") == "yes";
}
// A single write with no effect on other facts, so it needs no transaction of its own.
void HostStore::SetSharingAvailable(bool available) {
    SetFact("sharing.available", available ? "yes" : "no");
}

// --- failure rules and log ------------------------------------------------------------------

std::int64_t HostStore::AddFailRule(const FailRule& rule) {
    Statement insert(db_,
                     "INSERT INTO fail_rule (pattern, out, err, exit_code, times, run_too, skip, delay_ms) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, rule.pattern)
        .Bind(2, rule.out)
        .Bind(3, rule.err)
        .Bind(4, rule.exitCode)
        .Bind(5, rule.timesLeft)
        .Bind(6, rule.runToo ? 1 : 0)
        .Bind(7, rule.skip)
        .Bind(8, rule.delayMs)
        .Run();
    // The rowid is tracked per connection, so inserts by other processes cannot disturb it, but it
    // must be read before this connection inserts again.
    return sqlite3_last_insert_rowid(db_);
}

// Finds the oldest unspent rule whose pattern occurs in the command line and counts the match
// against it. With skip 2 and times 1, the first two matches lower skip to 0 and return nothing,
// the third returns the rule and sets times to 0, and the fourth no longer sees it. The
// transaction keeps two processes from both taking a rule's last use.
std::optional<FailRule> HostStore::TakeFailRule(const std::string& commandLine) {
    std::optional<FailRule> found;
    Transaction([&] {
        Statement query(
            db_,
            "SELECT id, pattern, out, err, exit_code, times, run_too, skip, delay_ms FROM fail_rule "
            "WHERE times != 0 ORDER BY id");
        while (query.Step()) {
            FailRule rule;
            rule.id = query.Int(0);
            rule.pattern = query.Text(1);
            // A plain, case-sensitive substring test; an empty pattern matches every command line.
            if (commandLine.find(rule.pattern) == std::string::npos) {
                continue;
            }
            rule.out = query.Text(2);
            rule.err = query.Text(3);
            rule.exitCode = static_cast<int>(query.Int(4));
            rule.timesLeft = static_cast<int>(query.Int(5));
            rule.runToo = query.Int(6) != 0;
            rule.skip = static_cast<int>(query.Int(7));
            rule.delayMs = static_cast<int>(query.Int(8));
            found = rule;
            // Lowest id wins, so when patterns overlap the rule added first is used.
            break;
        }
        if (found && found->skip > 0) {
            // The rule lets this match pass untouched and waits for a later one.
            Statement pass(db_, "UPDATE fail_rule SET skip = skip - 1 WHERE id = ?");
            pass.Bind(1, found->id).Run();
            // The search ends here, so a rule that is still skipping also hides later rules that
            // match the same command.
            found.reset();
            return;
        }
        // A negative count is never lowered and passes the query's times != 0, so such a rule
        // applies until it is cleared. The returned copy still holds the count from before this
        // use.
        if (found && found->timesLeft > 0) {
            Statement use(db_, "UPDATE fail_rule SET times = times - 1 WHERE id = ?");
            use.Bind(1, found->id).Run();
        }
    });
    return found;
}

void HostStore::ClearFailRules() {
    Exec("DELETE FROM fail_rule");
}

// Returns the new row's id, which SetLogExitCode takes to replace the exit code later.
std::int64_t HostStore::AppendLog(const std::string& commandLine, int exitCode) {
    Statement insert(db_, "INSERT INTO command_log (exit_code, line) VALUES (?, ?)");
    insert.Bind(1, exitCode).Bind(2, commandLine).Run();
    return sqlite3_last_insert_rowid(db_);
}

// An id with no row in the log changes nothing and raises no error.
void HostStore::SetLogExitCode(std::int64_t id, int exitCode) {
    Statement update(db_, "UPDATE command_log SET exit_code = ? WHERE id = ?");
    update.Bind(1, exitCode).Bind(2, id).Run();
}

// Ordered by id, which follows the order of the AppendLog calls and is not affected by later exit
// code updates.
std::vector<LogEntry> HostStore::Log() const {
    std::vector<LogEntry> entries;
    Statement query(db_, "SELECT exit_code, line FROM command_log ORDER BY id");
    while (query.Step()) {
        entries.push_back({static_cast<int>(query.Int(0)), query.Text(1)});
    }
    return entries;
}

// Ids may start over at 1 once the table is empty, so an id obtained before clearing must not be
// used afterwards: it could name a newer line.
void HostStore::ClearLog() {
    Exec("DELETE FROM command_log");
}

}  // namespace skyvane::simhost
