#pragma once

namespace content {

class Plan;

/// Adds the jobs that make the data tables, round files and parameter file of tables/*.csv.
///
/// Rows take their names from the texts, so the plan needs `planTexts` too.
void planTables(Plan& plan);

}  // namespace content
