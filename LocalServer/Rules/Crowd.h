#pragma once

#include <functional>
#include <vector>

#include "LocalServer/Storage/Store.h"

namespace localserver {

class Visit;

enum class Among { People, PeopleAndComputers };

/// Up to `count` players but the sender, in random order, drawn evenly from the named stored players that
/// `seeking` admits and `isWanted` accepts (and from such computer players too, when asked).
///
/// Among many players it tries ids at random, so that it reads about as many rows as it picks. Only when
/// those sought are too few to be met by chance does it list them all, and then they are few.
std::vector<int> pickAtRandom(Visit& visit, const Seeking& seeking, std::size_t count,
                              const std::function<bool(int)>& isWanted, Among among = Among::People);

}  // namespace localserver
