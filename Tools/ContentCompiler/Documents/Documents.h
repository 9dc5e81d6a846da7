#pragma once

namespace content {

class Plan;

/// Adds a job for each YAML source below documents/ and pictures/. Any of them may define documents,
/// pictures, word pictures, particle emitters and bitmap fonts.
void planDocuments(Plan& plan);

}  // namespace content
