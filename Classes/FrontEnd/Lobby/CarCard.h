#pragma once

class PointInfo;

namespace flash {
class SymbolItem;
}

/// Fills a card with the player's name and car, the value of each part in use and, given a stage, an arrow
/// beside each part that its terrain affects.
void showPlayersCar(flash::SymbolItem& card, const PointInfo* stage);
