#pragma once

#include <string>

class PointInfo;

namespace flash {
class SymbolItem;
}

/// Fills a page of a lobby's pager with a stage's view, track, terrain, laps, length and experience. Without
/// a stage the page is left without pictures.
void showStageOnCard(flash::SymbolItem& card, const PointInfo* stage, const std::string& title);
