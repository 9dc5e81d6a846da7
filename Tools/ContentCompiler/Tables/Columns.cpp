/*
 * Turns CSV rows into the bytes of a compiled table. The factories in `column` return a Column
 * whose closure reads and checks its cell when a row is written, not when the layout is built.
 * Numeric cells leave as 32-bit floats through numberCell, the others as strings through textCell.
 * compileRows runs the closures row by row, and sourcesOf gives the names that a layout expects in
 * its source.
 */
#include "Tools/ContentCompiler/Tables/Columns.h"

#include "Tools/ContentCompiler/Driver/BinaryWriter.h"
#include "Tools/ContentCompiler/Driver/Job.h"
#include "Tools/ContentCompiler/Tables/Csv.h"
#include "Tools/ContentCompiler/Tables/Texts.h"

namespace content {

// A cell that names no CSV column adds nothing here, even if its closure reads one: textOfRow
// reads "id" without naming it, so another column of the layout has to.
std::vector<std::string> sourcesOf(const Columns& columns) {
    std::vector<std::string> names;
    for (const Column& column : columns)
        names.insert(names.end(), column.sources.begin(), column.sources.end());
    return names;
}

std::string compileRows(const std::vector<CsvRow>& rows, const Columns& columns, JobContext& context) {
    BinaryWriter out;
    out.count(rows.size());
    for (const CsvRow& row : rows) {
        // The order of the layout is the order of the bytes, so moving a column changes the file
        // format.
        for (const Column& column : columns)
            column.write(row, context, out);
    }
    return out.bytes();
}

std::string requireText(const std::string& key, const CsvRow& row, JobContext& context) {
    std::optional<std::string> text = context.lookUp("text", key);
    if (!text) row.fail("the text " + key + " is missing");
    return std::move(*text);
}

// Parses the other table on each call and walks it until the id matches. Ids before the match must
// be whole numbers too; a bad one is reported at its own line in that table, not at this row.
int requireReference(const CsvRow& row, const std::string& name, const std::string& source,
                     JobContext& context) {
    const int id = row.integer(name);
    const Csv table(source, context.read(source, row.where));
    for (const CsvRow& candidate : table.rows()) {
        if (candidate.integer("id") == id) return id;
    }
    row.fail(name + ": " + source + " has no row " + std::to_string(id));
}

namespace column {

namespace {

template <class Value>
Column numberCell(std::vector<std::string> sources, Value value) {
    // The closure keeps its own copy of `value`, because the Column outlives the factory call.
    return {std::move(sources), [value](const CsvRow& row, JobContext& context, BinaryWriter& out) {
                out.float32(value(row, context));
            }};
}

template <class Value>
Column textCell(std::vector<std::string> sources, Value value) {
    return {std::move(sources), [value](const CsvRow& row, JobContext& context, BinaryWriter& out) {
                out.string(value(row, context));
            }};
}

}  // namespace

Column number(const std::string& name) {
    return numberCell({name}, [=](const CsvRow& row, JobContext&) { return row.number(name); });
}

Column integer(const std::string& name) {
    return numberCell({name}, [=](const CsvRow& row, JobContext&) { return row.integer(name); });
}

Column integer(const std::string& name, int least, int most) {
    return numberCell({name}, [=](const CsvRow& row, JobContext&) {
        const int value = row.integer(name);
        // Both bounds are allowed: from 1 to 4, a cell of 4 passes and 5 fails the row.
        if (value < least || value > most)
            row.fail(name + " must be from " + std::to_string(least) + " to " + std::to_string(most));
        return value;
    });
}

Column text(const std::string& name) {
    return textCell({name}, [=](const CsvRow& row, JobContext&) { return row.text(name); });
}

Column list(const std::string& name) {
    return textCell({name}, [=](const CsvRow& row, JobContext&) {
        // A cell "3 5 8" becomes "{3,5,8}".
        std::string joined;
        for (const int value : row.integers(name))
            joined += (joined.empty() ? "" : ",") + std::to_string(value);
        return '{' + joined + '}';
    });
}

Column translated(const std::string& name) {
    // Both languages count as sources and are checked by translation(), though just one is
    // written.
    return textCell({name + "_en", name + "_th"}, [=](const CsvRow& row, JobContext& context) {
        return translation(row, name + '_', context.language());
    });
}

Column textOfRow(const std::string& prefix, const std::string& suffix) {
    return textCell({}, [=](const CsvRow& row, JobContext& context) {
        // With "w_special.", id 11 and "_info", the key is "w_special.11_info".
        return requireText(prefix + std::to_string(row.integer("id")) + suffix, row, context);
    });
}

Column reference(const std::string& name, const std::string& source) {
    return numberCell({name}, [=](const CsvRow& row, JobContext& context) {
        return requireReference(row, name, source, context);
    });
}

Column namedReference(const std::string& name, const std::string& source, const std::string& prefix) {
    return textCell({name}, [=](const CsvRow& row, JobContext& context) {
        // The prefix "car01_" and id 3 give "car01_3".
        return prefix + std::to_string(requireReference(row, name, source, context));
    });
}

Column fixedNumber(double value) {
    return numberCell({}, [=](const CsvRow&, JobContext&) { return value; });
}

Column fixedText(const std::string& value) {
    return textCell({}, [=](const CsvRow&, JobContext&) { return value; });
}

}  // namespace column

}  // namespace content
