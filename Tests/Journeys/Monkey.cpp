#include "Tests/Journeys/Monkey.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "DataBase/Tutorial/GameTutorial.h"
#include "Engine/Base/Clock.h"
#include "Game/GameScene/Board/NormalBoard.h"
#include "Tests/Journeys/Sitting.h"
#include "Tests/Support/Game/BoardPlayer.h"
#include "Tests/Support/Game/OnScreen.h"
#include "Toolkit/Boxes/BackKeyHandle.h"
#include "Toolkit/Tutorial/TutorialLayer.h"
#include "flash/FlashItem.h"
#include "flash/SymbolItem.h"

// Present only in a program built with a sanitizer.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());

namespace {

constexpr engine::Size kScreen{640, 960};
constexpr std::size_t kEventsKept = 24;
/// A long run tells how far it has come.
constexpr long kEventsPerReport = 1000;
/// Some buttons are larger than a finger's width, and a real finger is never quite on the middle.
constexpr float kFingerSlack = 12;

/// How often each kind of event comes, out of their sum.
constexpr struct {
    int tapPart = 50;
    int tapAnywhere = 16;
    int dragAnywhere = 8;
    int dragFromPart = 6;
    int dragOnBoard = 18;  // only while there is a board; else it is a tap on a part
    int pressBack = 2;
} kShares{};

/// A button counts for this many other named parts.
constexpr int kButtonWeight = 4;
/// Of the taps on the quit box's "yes", the share that is let through, ending the sitting.
constexpr double kQuitShare = 0.25;
/// Of the taps, the share that is held down for a while.
constexpr double kLongPressShare = 0.1;
constexpr int kLongestPressFrames = 90;
constexpr int kLongestDragFrames = 30;
constexpr int kLongestLink = 9;
/// Of the steps of a drawn link, the share that jumps to a cell that need not be next to the last.
constexpr double kJumpShare = 0.1;

/// The pause after an event: mostly a moment, sometimes a few seconds, rarely enough for a time-out.
constexpr struct {
    double shortShare = 0.75, shortest = 0, shortLongest = 0.3;
    double mediumShare = 0.23, mediumLongest = 2.5;
    double longLongest = 40;
} kPauses{};

/// Game time in which the patient player must find a way out.
constexpr double kRescueSeconds = 600;
/// Of that, the time in which they try to move the tutorial on.
constexpr double kTutorialSeconds = 120;

const Monkey* gRunning = nullptr;

void tellWhereAfterReport() {
    if (gRunning) std::cerr << "\n" << gRunning->whereabouts() << std::endl;
}

engine::Point clamped(engine::Point place) {
    return {std::clamp(place.x, 0.F, kScreen.width - 1), std::clamp(place.y, 0.F, kScreen.height - 1)};
}

/// Each sitting of a run draws its own numbers, so that a run can be replayed from its seed alone.
std::mt19937_64 seeded(std::uint64_t seed, int sitting) {
    constexpr int kHalf = 32;
    std::seed_seq seeds{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> kHalf),
                        static_cast<std::uint32_t>(sitting)};
    return std::mt19937_64(seeds);
}

bool isOnScreen(engine::Point place) {
    return place.x >= 0 && place.y >= 0 && place.x < kScreen.width && place.y < kScreen.height;
}

std::string placeText(engine::Point place) {
    return "(" + std::to_string(static_cast<int>(place.x)) + "," + std::to_string(static_cast<int>(place.y)) +
           ")";
}

}  // namespace

std::string Monkey::Tally::save() const {
    std::ostringstream out;
    out << events << ' ' << quits << ' ' << rescues << ' ' << strayedTutorials << ' ' << longestRescue
        << '\n';
    for (const int scene : scenes)
        out << scene << ' ';
    out << '\n';
    for (const std::string& document : documents)
        out << document << '\n';
    return out.str();
}

Monkey::Tally Monkey::Tally::load(const std::string& saved) {
    Tally tally;
    std::istringstream in(saved);
    in >> tally.events >> tally.quits >> tally.rescues >> tally.strayedTutorials >> tally.longestRescue;
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    std::istringstream scenes(line);
    for (int scene = 0; scenes >> scene;)
        tally.scenes.insert(scene);
    while (std::getline(in, line))
        if (!line.empty()) tally.documents.insert(line);
    return tally;
}

Monkey::Monkey(Sitting& sitting, const Plan& plan, Tally& tally, int sittingNumber)
    : sitting_(sitting),
      plan_(plan),
      tally_(tally),
      sittingNumber_(sittingNumber),
      random_(seeded(plan.seed, sittingNumber)),
      logChecked_(sitting.linesLogged()) {
    gRunning = this;
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(&tellWhereAfterReport);
}

Monkey::~Monkey() {
    gRunning = nullptr;
}

bool Monkey::play() {
    try {
        checkLog();
        while (tally_.events < plan_.events) {
            playEvent();
            if (hasLeft()) {
                ++tally_.quits;
                return false;
            }
            checkLog();
            if (tally_.events % plan_.eventsBetweenRescues == 0) rescue(true);
            if (tally_.events % kEventsPerReport == 0)
                std::cout << "monkey seed " << plan_.seed << ": " << tally_.events << " events, "
                          << Sitting::whereabouts() << std::endl;
        }
        rescue(false);
        return true;
    } catch (const std::exception& error) {
        const std::string picture = sitting_.savePicture("monkey_seed" + std::to_string(plan_.seed) +
                                                         "_event" + std::to_string(tally_.events));
        throw std::runtime_error(std::string(error.what()) + " (" + picture + ")\n" + whereabouts());
    }
}

std::string Monkey::whereabouts() const {
    std::ostringstream out;
    out << "monkey seed " << plan_.seed << ", sitting " << sittingNumber_ << ", event " << tally_.events
        << ", " << Sitting::whereabouts() << "; to replay, QUILLFEN_MONKEY_SEED=" << plan_.seed
        << " QUILLFEN_MONKEY_EVENTS=" << tally_.events << "\nthe last events:";
    for (const std::string& event : lastEvents_)
        out << "\n  " << event;
    return out.str();
}

void Monkey::playEvent() {
    ++tally_.events;
    lookAround();
    const bool hasBoard = support::BoardPlayer(sitting_).board() != nullptr;
    const int shares[] = {kShares.tapPart,
                          kShares.tapAnywhere,
                          kShares.dragAnywhere,
                          kShares.dragFromPart,
                          hasBoard ? kShares.dragOnBoard : 0,
                          kShares.pressBack};
    std::discrete_distribution<int> kinds(std::begin(shares), std::end(shares));
    switch (kinds(random_)) {
        case 0: tapPart(); break;
        case 1: tapAnywhere(); break;
        case 2: dragAnywhere(); break;
        case 3: dragFromPart(); break;
        case 4: dragOnBoard(); break;
        default: pressBack(); break;
    }
    if (!hasLeft()) pause();
}

void Monkey::tapPart() {
    const std::vector<Target> found = targets();
    if (found.empty()) return tapAnywhere();
    std::vector<int> weights;
    for (const Target& target : found) {
        const auto* symbol = dynamic_cast<const flash::SymbolItem*>(target.part);
        weights.push_back(symbol && symbol->isButton() ? kButtonWeight : 1);
    }
    const Target& target =
        found[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
    const bool isQuitting = BackKeyHandle::shared()->isAsking() && target.name == "yes";
    if (isQuitting && !chance(kQuitShare)) {
        // Most of the time the player thinks better of it.
        if (const auto answers = support::partsOnScreen("no"); !answers.empty()) {
            note("tap no, not yes");
            sitting_.tap(support::middleOf(*answers.front()));
        }
        return;
    }
    const engine::Point place = near(support::middleOf(*target.part));
    note("tap " + target.name + " " + placeText(place));
    if (!chance(kLongPressShare)) return sitting_.tap(place);
    sitting_.touchDown(place);
    sitting_.step(std::uniform_int_distribution(1, kLongestPressFrames)(random_));
    sitting_.touchUp(place);
}

void Monkey::tapAnywhere() {
    const engine::Point place = anywhere();
    note("tap " + placeText(place));
    sitting_.tap(place);
}

void Monkey::dragAnywhere() {
    const engine::Point from = anywhere();
    const engine::Point to = anywhere();
    const int frames = std::uniform_int_distribution(1, kLongestDragFrames)(random_);
    note("drag " + placeText(from) + " to " + placeText(to) + " in " + std::to_string(frames) + " frames");
    sitting_.drag(from, to, frames);
}

void Monkey::dragFromPart() {
    const std::vector<Target> found = targets();
    if (found.empty()) return dragAnywhere();
    const Target& target = found[std::uniform_int_distribution<std::size_t>(0, found.size() - 1)(random_)];
    const engine::Point from = near(support::middleOf(*target.part));
    // Mostly a swipe along a list or a page, sometimes anywhere.
    const bool along = chance(0.5);
    const float reach = static_cast<float>(uniform(-kScreen.width / 2, kScreen.width / 2));
    const engine::Point to = clamped(
        chance(0.7) ? engine::Point{from.x + (along ? reach : 0), from.y + (along ? 0 : reach)} : anywhere());
    const int frames = std::uniform_int_distribution(1, kLongestDragFrames)(random_);
    note("drag " + target.name + " " + placeText(from) + " to " + placeText(to));
    sitting_.drag(from, to, frames);
}

void Monkey::dragOnBoard() {
    const NormalBoard& board = *support::BoardPlayer(sitting_).board();
    const auto& cells = board.getBoardData()->getGrids();
    if (cells.empty()) return tapAnywhere();
    const auto anyCell = [&] {
        return cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(random_)];
    };
    std::vector<const ChessGrid*> link{anyCell()};
    const int length = std::uniform_int_distribution(1, kLongestLink)(random_);
    while (static_cast<int>(link.size()) < length) {
        std::vector<const ChessGrid*> next;
        for (const ChessGrid* cell : cells)
            if (cell != link.back() && link.back()->isNeighbor(*cell)) next.push_back(cell);
        if (next.empty() || chance(kJumpShare))
            link.push_back(anyCell());
        else
            link.push_back(next[std::uniform_int_distribution<std::size_t>(0, next.size() - 1)(random_)]);
    }
    // Places first: the first move may end the race, and the board with it.
    std::vector<engine::Point> path;
    for (const ChessGrid* cell : link)
        path.push_back(board.getGridWorldPosition(cell));
    note("link of " + std::to_string(path.size()) + " from " + placeText(path.front()));
    sitting_.drag(path);
}

void Monkey::pressBack() {
    note("back key");
    sitting_.pressBack();
    sitting_.step();
}

void Monkey::pause() {
    double seconds = 0;
    const double roll = uniform(0, 1);
    if (roll < kPauses.shortShare)
        seconds = uniform(kPauses.shortest, kPauses.shortLongest);
    else if (roll < kPauses.shortShare + kPauses.mediumShare)
        seconds = uniform(kPauses.shortLongest, kPauses.mediumLongest);
    else
        seconds = uniform(kPauses.mediumLongest, kPauses.longLongest);
    const int frames = static_cast<int>(seconds / Sitting::kFrameTime);
    if (frames <= 0) return;
    if (seconds > kPauses.mediumLongest) note("wait " + std::to_string(static_cast<int>(seconds)) + " s");
    sitting_.step(frames);
}

void Monkey::rescue(bool mayRace) {
    note("the patient player takes over");
    ++tally_.rescues;
    engine::Clock& clock = engine::Clock::shared();
    const double start = clock.seconds();
    const int step = Sitting::tutorialStep();
    const auto isPast = [step] {
        return step != GameTutorial::kEndStep && TutorialLayer::isTutorialPass(step);
    };
    if (step != GameTutorial::kEndStep) {
        // A step waits for its own screen, which the monkey may have left: then the map will do.
        sitting_.playUntil([&] { return isPast() || clock.seconds() - start > kTutorialSeconds; },
                           "the step after " + std::to_string(step), kRescueSeconds);
    }
    if (mayRace && step == GameTutorial::kEndStep && tally_.rescues % 2 == 0) {
        // Every other time the monkey is let loose on a race, which it seldom starts by itself.
        sitting_.playUntil([this] { return support::BoardPlayer(sitting_).canPlay(); }, "a race",
                           kRescueSeconds);
    } else if (!isPast()) {
        sitting_.playUntilMap(isPast, kRescueSeconds);
    }
    if (step != GameTutorial::kEndStep && !isPast()) ++tally_.strayedTutorials;
    // Whatever the monkey did before, the map at rest shows what the server holds, the keys among it.
    if (Sitting::isMapAtRest()) {
        SCOPED_TRACE(whereabouts());
        sitting_.expectBalancesOnMap();
    }
    tally_.longestRescue = std::max(tally_.longestRescue, clock.seconds() - start);
    checkLog();
}

void Monkey::lookAround() {
    tally_.scenes.insert(GotoScene::gNowSceneTag);
    for (engine::Node* node : support::nodesOnScreen()) {
        if (const auto* document = dynamic_cast<const flash::FlashItem*>(node))
            tally_.documents.insert(document->getFolder() + document->getDocumentName());
    }
}

void Monkey::checkLog() {
    const std::vector<std::string> found = sitting_.errors(logChecked_);
    logChecked_ = sitting_.linesLogged();
    if (!found.empty()) throw std::runtime_error("an error was logged: " + found.front());
}

std::vector<Monkey::Target> Monkey::targets() const {
    std::vector<Target> found;
    for (engine::Node* node : support::nodesOnScreen()) {
        const auto* symbol = dynamic_cast<const flash::SymbolItem*>(node);
        if (!symbol || symbol->getName().empty() || !symbol->isEnabled()) continue;
        if (!isOnScreen(support::middleOf(*node))) continue;
        found.push_back({node, symbol->getName()});
    }
    return found;
}

engine::Point Monkey::anywhere() {
    return {static_cast<float>(uniform(0, kScreen.width - 1)),
            static_cast<float>(uniform(0, kScreen.height - 1))};
}

engine::Point Monkey::near(engine::Point place) {
    return clamped({place.x + static_cast<float>(uniform(-kFingerSlack, kFingerSlack)),
                    place.y + static_cast<float>(uniform(-kFingerSlack, kFingerSlack))});
}

double Monkey::uniform(double from, double to) {
    return std::uniform_real_distribution(from, to)(random_);
}

bool Monkey::chance(double share) {
    return uniform(0, 1) < share;
}

void Monkey::note(const std::string& event) {
    lastEvents_.push_back(std::to_string(tally_.events) + " in scene " +
                          std::to_string(GotoScene::gNowSceneTag) + " at step " +
                          std::to_string(Sitting::tutorialStep()) + ": " + event);
    if (plan_.tracing) std::cout << lastEvents_.back() << std::endl;
    if (lastEvents_.size() > kEventsKept) lastEvents_.pop_front();
}

bool Monkey::hasLeft() const {
    return engine::Director::shared().hasEnded();
}
