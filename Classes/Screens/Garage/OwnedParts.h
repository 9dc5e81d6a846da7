#pragma once

#include <array>
#include <vector>

class DressInfo;
class PlayerDressData;

/// The player's car parts, as the data store keeps them. Types are those of `carPart::Type`.
namespace ownedParts {

/// A part id for each type.
using Set = std::array<int, 3>;

/// Replaces the store's lists. Every part of the tables gets a record, with a count of 0 if it is not owned.
void load(const std::vector<PlayerDressData>& owned);
void clear();

bool owns(int type, int id);
/// 0 for a part without a record.
float valueOf(int type, int id);
/// What a single copy of the part adds to its attribute.
float baseValueOf(const DressInfo& part);

Set equipped();
/// Copies the values of the equipped parts into the player's record, where races read them.
void refreshEquippedValues();

}  // namespace ownedParts
