/*
 * Keeps a map of typed values in one table of an encrypted SQLite file. Opening sets the key
 * before any page is read, creates the table in a new file and checks the whole before the object
 * exists. `ReadAll` and `Write` then carry values between the table and the map, with the
 * variant's index in the type column. SQL runs through `Statement`, which turns a failing result
 * into a `DatabaseError`; only the rollback bypasses it.
 */
#include "platform/store/encrypted_database.h"

#include <sqlcipher/sqlite3.h>

namespace platform {
namespace {

// Serves as the result column, counted from 0, and with one added as the parameter number, counted
// from 1. The SELECT list, the table's columns and the REPLACE values must therefore keep this
// order.
enum Column { kKey, kType, kValue };
// Must match the order of the alternatives in `StoredValue`: `Write` stores the variant's
// `index()`, so `true` is saved as type 1 with value 1.
enum Type { kInt, kBool, kFloat, kText };

class Statement {
public:
    Statement(sqlite3* connection, const std::string& sql) : connection(connection) {
        Check(sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    void Bind(Column column, int value) { Check(sqlite3_bind_int(statement, column + 1, value)); }
    void Bind(Column column, double value) { Check(sqlite3_bind_double(statement, column + 1, value)); }
    /// The text is not copied: it must outlive the next step.
    void Bind(Column column, const std::string& text) {
        Check(sqlite3_bind_text(statement, column + 1, text.data(), static_cast<int>(text.size()), nullptr));
    }

    /// True while there is a row to read.
    bool Step() {
        const int status = sqlite3_step(statement);
        if (status == SQLITE_ROW) return true;
        // The reset reports the error of a failed step, and after a finished one it readies the
        // statement for new bindings.
        Check(sqlite3_reset(statement));
        return false;
    }

    int Int(int column) { return sqlite3_column_int(statement, column); }
    float Float(int column) { return static_cast<float>(sqlite3_column_double(statement, column)); }
    std::string Text(int column) {
        const auto* text = sqlite3_column_text(statement, column);
        return {text, text + sqlite3_column_bytes(statement, column)};
    }

private:
    void Check(int status) {
        if (status != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(connection));
    }

    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

StoredValue ValueOf(Statement& row) {
    switch (row.Int(kType)) {
        case kInt: return row.Int(kValue);
        case kBool: return row.Int(kValue) != 0;
        case kFloat: return row.Float(kValue);
        case kText: return row.Text(kValue);
        default: throw DatabaseError("a value has an unknown type");
    }
}

}  // namespace

EncryptedDatabase::EncryptedDatabase(const std::filesystem::path& file, const std::string& hexKey)
    : connection(nullptr, sqlite3_close) {
    // Asked before opening, which may create the file.
    const bool isNew = !std::filesystem::exists(file);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // Owned before the status check, because SQLite usually returns a handle even when opening
    // fails, and that handle must be closed.
    connection.reset(opened);
    if (status != SQLITE_OK) throw DatabaseError(sqlite3_errstr(status));

    // A raw key skips the passphrase stretching, which would cost a tenth of a second at every start.
    Execute("PRAGMA key = \"x'" + hexKey + "'\"");
    Execute("PRAGMA synchronous = FULL");
    // `value` has no declared type, so SQLite keeps it as bound: the text "12" does not become a
    // number.
    if (isNew) Execute("CREATE TABLE entries (key TEXT PRIMARY KEY, type INTEGER, value) WITHOUT ROWID");
    CheckIntegrity();
}

StoredValues EncryptedDatabase::ReadAll() {
    StoredValues values;
    Statement row(connection.get(), "SELECT key, type, value FROM entries");
    while (row.Step()) values.emplace(row.Text(kKey), ValueOf(row));
    return values;
}

void EncryptedDatabase::Write(const std::set<std::string>& keys, const StoredValues& values) {
    // Takes the write lock at once. A failure here is outside the try block, as there is no
    // transaction to roll back yet.
    Execute("BEGIN IMMEDIATE");
    try {
        // Declared inside the try block, so both are finalized before the handler rolls back.
        Statement replace(connection.get(), "REPLACE INTO entries VALUES (?, ?, ?)");
        Statement erase(connection.get(), "DELETE FROM entries WHERE key = ?");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            Statement& statement = found == values.end() ? erase : replace;
            statement.Bind(kKey, key);
            if (found != values.end()) {
                statement.Bind(kType, static_cast<int>(found->second.index()));
                std::visit([&](const auto& value) { statement.Bind(kValue, value); }, found->second);
            }
            statement.Step();
        }
        Execute("COMMIT");
    } catch (const DatabaseError&) {
        // Some failures have rolled back already, so this one's result says nothing.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void EncryptedDatabase::Execute(const std::string& sql) { Statement(connection.get(), sql).Step(); }

void EncryptedDatabase::CheckIntegrity() {
    Statement verdict(connection.get(), "PRAGMA quick_check");
    // Setting a wrong key raises no error by itself; it shows here, when the pages of an existing
    // file are first read.
    if (!verdict.Step() || verdict.Text(0) != "ok") throw DatabaseError("the file is damaged");
    // To SQLite a file cut down to nothing is a sound database; only the missing table gives it away.
    Execute("SELECT count(*) FROM entries");
}

}  // namespace platform
