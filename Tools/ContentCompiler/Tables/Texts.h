#pragma once

#include <string>

namespace content {

class Plan;
struct CsvRow;

/// Adds the jobs that make the language tables of texts/*.csv, and the look-up "text".
///
/// The look-up's key is a file's name and a row's id or key, as in "w_ui.25" or "words.start"; its answer is
/// the text in the language of the build. Files that are not language tables serve the look-up alone.
void planTexts(Plan& plan);

/// The cell `prefix` + `language`, once every language's cell is there and has the same placeholders.
const std::string& translation(const CsvRow& row, const std::string& prefix, const std::string& language);

}  // namespace content
