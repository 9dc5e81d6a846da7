/*
 * Reads CSV text into rows of named cells and converts those cells on request. The constructor
 * takes the source line by line: blank lines and comments drop out, split() cuts the rest into
 * cells, and the first line left gives the names for the rows after it. Conversion waits until an
 * accessor of CsvRow is called, so a bad number surfaces there, with the line that its row
 * remembers.
 */
#include "Tools/ContentCompiler/Tables/Csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace content {

namespace {

// This is 16777216. A float holds the whole numbers up to here exactly, but 16777217 would already
// be rounded.
constexpr int kLargestExactInFloat = 1 << 24;
// Left in place, these bytes would become part of the first column name.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The carriage return is a blank because getline leaves it at the end of a line with Windows line
// ends.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Takes a quoted cell off the front of `line`; two quotes in a row stand for one.
std::string takeQuoted(std::string_view& line, const SourceLocation& where) {
    std::string cell;
    // Needs a quote at the front of `line`, which the search from 1 skips. For "a""b" the first
    // pass takes a and finds another quote in front, so it adds one and goes round again for b,
    // giving a"b.
    do {
        const std::size_t close = line.find('"', 1);
        if (close == std::string_view::npos) throw SourceError(where, "a quote is never closed");
        cell += line.substr(1, close - 1);
        line.remove_prefix(close + 1);
        if (line.starts_with('"')) cell += '"';
    } while (line.starts_with('"'));

    // Leaves `line` empty or at a comma, as split() expects.
    line = trimmed(line);
    if (!line.empty() && line.front() != ',') throw SourceError(where, "text follows a closing quote");
    return cell;
}

// Stops in front of the comma, or takes the whole line if there is none. A quote inside such a
// cell is an ordinary character.
std::string takePlain(std::string_view& line) {
    const std::string_view cell = line.substr(0, line.find(','));
    line.remove_prefix(cell.size());
    return std::string(trimmed(cell));
}

std::string withLineBreaks(std::string cell) {
    for (std::size_t at = 0; (at = cell.find("\\n", at)) != std::string::npos;)
        cell.replace(at, 2, "\n");
    return cell;
}

std::vector<std::string> split(std::string_view line, const SourceLocation& where) {
    std::vector<std::string> cells;
    // The end is tested after a cell is taken, so "a," gives two cells, the second one empty, and
    // a line always gives at least one.
    while (true) {
        line = trimmed(line);
        cells.push_back(withLineBreaks(line.starts_with('"') ? takeQuoted(line, where) : takePlain(line)));
        if (line.empty()) return cells;
        line.remove_prefix(1);
    }
}

template <class Number>
bool parse(const std::string& text, Number& value) {
    // from_chars ignores the locale and skips no spaces. It stops at the first character that does
    // not fit, so the test of `end` is what rejects "12x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

int wholeNumber(const CsvRow& row, const std::string& column, const std::string& text) {
    int value = 0;
    if (!parse(text, value)) row.fail(column + ": \"" + text + "\" is not a whole number");
    if (value < -kLargestExactInFloat || value > kLargestExactInFloat)
        row.fail(column + ": " + text + " is too large for a table");
    return value;
}

}  // namespace

const std::string& CsvRow::text(const std::string& column) const {
    const auto cell = cells.find(column);
    // A missing column and an empty cell fail alike.
    if (cell == cells.end() || cell->second.empty()) fail(column + " is empty");
    return cell->second;
}

double CsvRow::number(const std::string& column) const {
    // Parsed as a float, the type that tables store, so a number beyond its range fails here.
    // from_chars also accepts "inf" and "nan", hence isfinite.
    float value = 0;
    if (!parse(text(column), value) || !std::isfinite(value))
        fail(column + ": \"" + text(column) + "\" is not a number");
    return value;
}

int CsvRow::integer(const std::string& column) const {
    return wholeNumber(*this, column, text(column));
}

std::vector<int> CsvRow::integers(const std::string& column) const {
    std::istringstream words(text(column));
    std::vector<int> values;
    for (std::string word; words >> word;)
        values.push_back(wholeNumber(*this, column, word));
    return values;
}

Csv::Csv(const std::string& file, std::string_view source) : header_{file, 0} {
    if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());

    std::istringstream lines{std::string(source)};
    SourceLocation where{file, 0};
    for (std::string line; std::getline(lines, line);) {
        // Skipped lines count too, so that errors give the line number of the source.
        ++where.line;
        if (trimmed(line).empty() || trimmed(line).starts_with('#')) continue;

        std::vector<std::string> cells = split(line, where);
        if (columns_.empty()) {
            header_ = where;
            columns_ = std::move(cells);
            continue;
        }
        if (cells.size() != columns_.size()) {
            throw SourceError(where, std::to_string(cells.size()) + " cells for " +
                                         std::to_string(columns_.size()) + " columns");
        }
        CsvRow& row = rows_.emplace_back(CsvRow{where, {}});
        // A repeated column name would keep its last cell; expectColumns() rejects such a header.
        for (std::size_t i = 0; i < cells.size(); ++i)
            row.cells[columns_[i]] = std::move(cells[i]);
    }
    if (columns_.empty()) throw SourceError(header_, "the line of column names is missing");
}

void Csv::expectColumns(const std::vector<std::string>& names) const {
    for (const std::string& column : columns_) {
        if (std::ranges::count(names, column) == 0)
            throw SourceError(header_, "unknown column \"" + column + '"');
        if (std::ranges::count(columns_, column) > 1)
            throw SourceError(header_, "column \"" + column + "\" is there twice");
    }
    for (const std::string& name : names) {
        if (std::ranges::count(columns_, name) == 0)
            throw SourceError(header_, "column \"" + name + "\" is missing");
    }
}

}  // namespace content
