// A prepared SQLite statement, finalized when it goes out of scope. Every value that comes from
// outside (registry names, SSIDs, command lines) is bound, never spliced into SQL.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HostStore.h"

namespace skyvane::simhost {

// Owns one SQLite statement from preparation to finalization. Parameters are bound first, counting
// from 1; then Step is called until it returns false, and columns are read, counting from 0, while
// it has returned true. Run does the stepping for statements whose rows do not matter. The Bind
// calls return the statement so they can be chained, and failures surface as StoreError with the
// connection's message. Copying is disabled because two owners would finalize the same handle.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        // On failure SQLite leaves stmt_ null, so nothing leaks although the destructor does not
        // run after this throw.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            throw StoreError(std::string("prepare failed: ") + sqlite3_errmsg(db) + " in " + sql);
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be passed. The explicit
        // length keeps embedded zero bytes.
        Check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        Check(sqlite3_bind_int64(stmt_, index, value));
        return *this;
    }
    Statement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    Statement& BindBlob(int index, const std::vector<std::uint8_t>& bytes) {
        // A zero-length blob must still be a blob, not NULL.
        Check(sqlite3_bind_blob(stmt_, index, bytes.empty() ? "" : static_cast<const void*>(bytes.data()),
                                static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
        return *this;
    }

    // True while a row is available.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc == SQLITE_DONE) {
            return false;
        }
        throw StoreError(std::string("step failed: ") + sqlite3_errmsg(db_));
    }
    void Run() {
        while (Step()) {
        }
    }

    std::string Text(int column) const {
        // The text is fetched before its length, so the byte count refers to the UTF-8 form. NULL
        // reads as an empty string.
        const auto* text = sqlite3_column_text(stmt_, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                    : std::string();
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::vector<std::uint8_t> Blob(int column) const {
        // SQLite returns a null pointer for a zero-length blob as well as for NULL, so both become
        // an empty vector.
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column));
        return data ? std::vector<std::uint8_t>(data, data + size) : std::vector<std::uint8_t>();
    }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) {
            throw StoreError(std::string("bind failed: ") + sqlite3_errmsg(db_));
        }
    }

    // Borrowed for error messages; the connection stays with its owner.
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace skyvane::simhost
