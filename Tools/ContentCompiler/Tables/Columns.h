#pragma once

#include <functional>
#include <string>
#include <vector>

namespace content {

class BinaryWriter;
class JobContext;
struct CsvRow;

/// One cell of a compiled row: the CSV columns that it is made of, and how it is checked and written.
struct Column {
    std::vector<std::string> sources;
    std::function<void(const CsvRow&, JobContext&, BinaryWriter&)> write;
};

using Columns = std::vector<Column>;

/// The CSV columns that a layout reads.
std::vector<std::string> sourcesOf(const Columns& columns);

/// A table file: the row count, then the cells of each row.
std::string compileRows(const std::vector<CsvRow>& rows, const Columns& columns, JobContext& context);

namespace column {

Column number(const std::string& name);
Column integer(const std::string& name);
Column integer(const std::string& name, int least, int most);
Column text(const std::string& name);

/// Whole numbers, written in braces.
Column list(const std::string& name);

/// The columns `name`_en and `name`_th, of which the build's language picks one.
Column translated(const std::string& name);

/// The text `prefix` + the row's id + `suffix` of the text look-up, which must exist.
Column textOfRow(const std::string& prefix, const std::string& suffix = "");

/// The id of a row of another table source.
Column reference(const std::string& name, const std::string& source);

/// Like `reference`, written as a text: `prefix` and the id.
Column namedReference(const std::string& name, const std::string& source, const std::string& prefix);

/// Cells that the format has and nothing in the game reads.
Column fixedNumber(double value);
Column fixedText(const std::string& value);

}  // namespace column

/// The answer of the text look-up; an unknown key is blamed on the row.
std::string requireText(const std::string& key, const CsvRow& row, JobContext& context);

/// Throws unless the row's cell is the id of a row of the table source.
int requireReference(const CsvRow& row, const std::string& name, const std::string& source,
                     JobContext& context);

}  // namespace content
