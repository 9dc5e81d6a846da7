/*
 * Turns rows of mixed cells into the binary form that the store's tables are read from, and writes
 * them where the store looks. A test writes its tables first and then calls init or a table's own
 * reader, which picks them up.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <variant>
#include <vector>

#include "DataBase/DataBase.h"
#include "Engine/Files/Files.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Game/StartingState.h"
#include "Tools/ContentCompiler/Driver/BinaryWriter.h"

/// A fresh data store, and a way to put hand-made tables in the writable directory.
class StoreTest : public support::EngineTest {
public:
    using Cell = std::variant<int, double, std::string>;
    using Row = std::vector<Cell>;

    // The count is given apart from the rows so that a test can claim too many or a negative
    // number.
    static std::string tableBytes(const std::vector<Row>& rows, int claimedCount) {
        content::BinaryWriter out;
        out.int32(claimedCount);
        for (const Row& row : rows) {
            for (const Cell& cell : row) {
                // Whole numbers are stored as 32-bit floats too, so those beyond 16777216 may be
                // rounded.
                if (const auto* text = std::get_if<std::string>(&cell))
                    out.string(*text);
                else
                    out.float32(std::holds_alternative<int>(cell) ? std::get<int>(cell)
                                                                  : std::get<double>(cell));
            }
        }
        return out.bytes();
    }

protected:
    StoreTest() { support::emptyStore(store); }

    // Without the purge, a path that was read before could still give its old content.
    void writeFile(const std::string& path, const std::string& bytes) {
        writable().write(path, bytes);
        engine::files::purgeCache();
    }

    void writeTable(const std::string& path, const std::vector<Row>& rows) {
        writeFile(path, tableBytes(rows, static_cast<int>(rows.size())));
    }

    static std::vector<int> idsOf(const DataTableBaseClass& table) {
        std::vector<int> ids;
        table.getDataIDs(ids);
        return ids;
    }

    DataBase& store = *DataBase::share();
};
