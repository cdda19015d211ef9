#pragma once
// A prepared SQLite statement that finalizes itself. Values always go in through bound
// parameters, never through the SQL text.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class SqliteStatement {
public:
    SqliteStatement() = default;
    // Prepares `sql` on `db`; check valid() and the connection's error message.
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool valid() const { return stmt_ != nullptr; }

    // Parameters count from 1, as in SQLite.
    bool Bind(int index, int64_t value);
    bool Bind(int index, double value);
    bool Bind(int index, std::string_view text);

    // One step: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Makes the statement ready to run again with new parameters.
    void Reset();

    int ColumnType(int column) const;
    int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace engine
