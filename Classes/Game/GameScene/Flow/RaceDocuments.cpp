#include "Game/GameScene/Flow/RaceDocuments.h"

#include <algorithm>
#include <string>

#include "Game/GameScene/Board/BoardLayouts.h"
#include "Game/GameScene/Board/Grid/NormalBoardData.h"
#include "Game/GameScene/Board/NormalDonutType.h"
#include "Game/GameScene/Board/Pieces/Zediz.h"
#include "Game/GameScene/Feedback/RaceEffects.h"
#include "Game/GameScene/Flow/RaceEntrants.h"
#include "flash/Format/DocumentStock.h"

namespace race_documents {
namespace {

// Reading a document takes a good part of a frame's work; letting one go, much less.
constexpr int kReadsPerFrame = 1;
constexpr int kReleasesPerFrame = 4;
constexpr int kCells = NormalBoardData::kColumns * NormalBoardData::kRows;
// Lightning strikes the pieces of two kinds of four, and the paint pot those of one kind: either way about
// half the board at the most that a board of random pieces commonly shows.
constexpr int kHalfTheBoard = kCells / 2;
// A board laid anew brings about a quarter of its pieces of each plain kind.
constexpr int kPiecesOfAKind = kCells / 4 + 1;

/// How many cells of the arrow special's board hold pieces of the kind. It lays the whole board at once in
/// two kinds, and each piece is a document of its own.
int arrowPieces(int kind) {
    int count = 0;
    for (const auto& row : boardLayouts::kArrow)
        count += static_cast<int>(std::ranges::count(row, kind));
    return count;
}

/// The most pieces of one kind that the arrow's board holds, which the paint pot may then splash.
int arrowPiecesOfTheLargestKind() {
    int largest = 0;
    for (int kind = NormalDonutType::Speed; kind < NormalDonutType::Speed + NormalDonutType::kNormalKinds;
         ++kind)
        largest = std::max(largest, arrowPieces(kind));
    return largest;
}
constexpr int kDiagonals = NormalBoardData::kColumns + NormalBoardData::kRows;
// A bomb blasts its own cell and two rings around it; the race's pool of blasts holds some of them already.
constexpr int kBombCells = 1 + 6 + 12;
// The ice pop sends a bubble to each rival; the race's pool of them holds some already.
constexpr int kRivals = static_cast<int>(kMostRacers) - 1;
// The coins that pieces carry stay in a pool of the board's, which grows by one at a time; it seldom needs
// more than a handful.
constexpr int kCoins = 4;
// A bear, and a spread on each side of its column's foot.
constexpr int kBearDocuments = 5;
// The shield flies to the car, which then raises its own.
constexpr int kShieldDocuments = 2;

}  // namespace

void keepForRace() {
    flash::DocumentStock& stock = flash::DocumentStock::shared();
    const auto keep = [&stock](const char* file, int count) { stock.keep("effect", file, count); };
    // Lightning flashes on the car, once for each piece that it strikes. A few dozen of them play at once
    // for five seconds, in the race's heaviest frames, so those taken are read again only once they are gone.
    // A second strike within those seconds finds enough for itself.
    stock.keep("effect", "effect_01_36.fl", 2 * kHalfTheBoard, flash::DocumentStock::Refill::OnceLetGo);
    // The paint pot's splash on each piece of its kind.
    keep("effect_01_42.fl", std::max(kHalfTheBoard, arrowPiecesOfTheLargestKind()));
    keep("effect_01_39.fl", kDiagonals);                 // the cross
    keep("effect_01_40.fl", NormalBoardData::kColumns);  // a tornado a column
    keep("effect_01_41.fl", kBearDocuments);
    keep("effect_01_34.fl", kBombCells - RaceEffects::kBlastPool);
    keep("effect_01_33.fl", kRivals - RaceEffects::kIceBubblePool);
    keep("effect_01_38.fl", kShieldDocuments);
    keep("effect_01_37.fl", 1);  // the star shower
    keep("effect_01_35.fl", 1);  // the fuel tank
    for (int kind = NormalDonutType::Speed; kind < NormalDonutType::Speed + NormalDonutType::kNormalKinds;
         ++kind)
        stock.keep(Zediz::kFolder, Zediz::documentFile(kind), std::max(kPiecesOfAKind, arrowPieces(kind)));
    // Each special piece as it comes on the board, which it seldom does more than once at a time.
    for (int kind = NormalDonutType::Lightning; kind <= NormalDonutType::Cross; ++kind)
        stock.keep(Zediz::kFolder, Zediz::documentFile(kind), 1);
    stock.keep("gui", "gold.fl", kCoins);
}

void tend(bool isEffectUnderWay) {
    flash::DocumentStock::shared().tend(isEffectUnderWay ? 0 : kReadsPerFrame, kReleasesPerFrame);
}

void letGoAtFinish() {
    flash::DocumentStock::shared().keepNone();
}

void dropAll() {
    flash::DocumentStock::shared().clear();
}

}  // namespace race_documents
