#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Tools/ContentCompiler/Driver/SourceError.h"

namespace content {

/// One line of a CSV source. Every accessor throws SourceError for a cell that is not what was asked for.
struct CsvRow {
    SourceLocation where;
    std::map<std::string, std::string> cells;  ///< by column name

    /// Never empty.
    const std::string& text(const std::string& column) const;
    double number(const std::string& column) const;

    /// A whole number small enough to survive the float that tables store it in.
    int integer(const std::string& column) const;

    /// One or more whole numbers separated by spaces.
    std::vector<int> integers(const std::string& column) const;

    [[noreturn]] void fail(const std::string& reason) const { throw SourceError(where, reason); }
};

/// A CSV source: a line of column names, then one row a line.
///
/// Blank lines and lines that start with "#" are skipped, and spaces around a cell are dropped. A cell with a
/// comma goes in double quotes. A row never spans lines, so that merges stay safe: write "\n" for a line
/// break.
class Csv {
public:
    Csv(const std::string& file, std::string_view source);

    /// Throws unless the file has exactly these columns, in any order.
    void expectColumns(const std::vector<std::string>& names) const;

    const std::vector<std::string>& columns() const { return columns_; }
    const std::vector<CsvRow>& rows() const { return rows_; }

private:
    SourceLocation header_;
    std::vector<std::string> columns_;
    std::vector<CsvRow> rows_;
};

}  // namespace content
