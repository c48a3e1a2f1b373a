#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sqlite3.h>

#include "engine/core/store.h"

namespace tindrel::store_detail {

/// What SQLite refused, with its code, which tells a file in use or not ours from any other trouble.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& what) : std::runtime_error(what), _code(code) {}
    explicit DatabaseError(sqlite3* database) : DatabaseError(sqlite3_errcode(database), sqlite3_errmsg(database)) {}

    bool IsInUse() const { return _code == SQLITE_BUSY; }

    /// The statements are fixed, so a plain error means that the tables are not ours.
    bool IsCorruption() const { return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB || _code == SQLITE_ERROR; }

private:
    int _code;
};

/// The one table of a saved game, as SQLite keeps its statement.
inline constexpr char TABLE[] = "CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

/// Where the kernel finds the files that the process holds open, by their numbers.
inline constexpr std::string_view PROCESS_FILES = "/proc/self/fd/";

/// SQLite's own way to files, but with each name kept as it is given: its own would follow the links of a short name
/// under PROCESS_FILES, and make it whole again.
inline const sqlite3_vfs& AsNamed() {
    // SQLite keeps its ways to files for the whole process, so this is made once, and lasts as long.
    static const sqlite3_vfs* const registered = [] {
        static sqlite3_vfs asNamed = *sqlite3_vfs_find(nullptr);
        asNamed.zName = "tindrel-as-named";
        asNamed.xFullPathname = [](sqlite3_vfs*, const char* name, int room, char* whole) {
            const std::size_t length = std::strlen(name);
            if (name[0] != '/' || length >= static_cast<std::size_t>(room)) return SQLITE_CANTOPEN;
            std::memcpy(whole, name, length + 1);
            return SQLITE_OK;
        };
        sqlite3_vfs_register(&asNamed, 0);
        return &asNamed;
    }();
    return *registered;
}

inline void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw DatabaseError(database);
}

/// One prepared statement, which throws DatabaseError wherever SQLite fails.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        Check(sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    /// False, and ready to run again, when there are no more rows.
    bool Step() {
        if (sqlite3_step(_statement) == SQLITE_ROW) return true;
        Check(sqlite3_reset(_statement));
        return false;
    }

    void Bind(int index, int value) { Check(sqlite3_bind_int(_statement, index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(_statement, index, value)); }
    void Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }

    std::int64_t Integer(int column) const { return sqlite3_column_int64(_statement, column); }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
    }

    Store::Value Value(int column) const {
        switch (sqlite3_column_type(_statement, column)) {
            case SQLITE_INTEGER: return WholeNumber(column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_statement, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite stores that as null.
            default: return Text(column);
        }
    }

private:
    /// SQLite keeps 64 bits, which an int may not hold: those beyond it read as its nearest limit.
    int WholeNumber(int column) const {
        constexpr std::int64_t LOWEST = std::numeric_limits<int>::min();
        constexpr std::int64_t HIGHEST = std::numeric_limits<int>::max();
        return static_cast<int>(std::clamp<std::int64_t>(sqlite3_column_int64(_statement, column), LOWEST, HIGHEST));
    }

    void Check(int result) const {
        if (result != SQLITE_OK) throw DatabaseError(_database);
    }

    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace tindrel::store_detail
