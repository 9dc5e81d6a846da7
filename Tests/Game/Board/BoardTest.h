#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Game/GameScene/Board/BoardFactory.h"
#include "Game/GameScene/PlaySetting.h"
#include "Tests/Support/Game/BoardPlayer.h"
#include "Tests/Support/Game/GameTest.h"
#include "Tests/Support/SoundRecorder.h"

namespace support {

/// Stands where the race does, and notes what the board tells it.
class RecordingRace : public TutorialLayer,
                      public TutorialLayerDelegate,
                      public BoardHost,
                      public BoardRacer {
public:
    NormalBoard* board = nullptr;

    // What the board is told.
    int combo = 0, bombs = 0;
    std::vector<int> tools;
    float progress = 0;

    // What it has reported.
    std::vector<DonutCount> links;
    std::vector<std::vector<DonutCount>> payouts;
    std::vector<int> powerUps;
    std::vector<std::string> shown;
    int coins = 0;
    bool showsArrow = false;

    void compute(int kind, const std::vector<engine::Point>& points) override {
        links.push_back({kind, static_cast<int>(points.size())});
    }
    void computeForMultiType(float&, float&, const std::vector<DonutCount>& pairs) override {
        payouts.push_back(pairs);
    }
    void addPropsValueEffectOfDonut(int kind) override { powerUps.push_back(kind); }
    float getPropEffectValue(int) const override { return 0; }
    int getCombo() const override { return combo; }
    void addGetMoneyCount(int more) override { coins += more; }
    int getGenerateBombDonutCount() const override { return bombs; }
    void addGenerateBombDonutCount(int more) override { bombs += more; }
    int getUseToolCount() const override { return static_cast<int>(tools.size()); }
    int getRandUseTool() const override { return tools.back(); }
    void addUseTool(int, int uses) override { tools.resize(tools.size() + uses); }

    TutorialLayer* getHostLayer() override { return this; }
    BoardRacer* getBoardRacer() override { return this; }
    float getLeaderProgress() const override { return progress; }
    void playEffectAtGrid(EffectType type, ChessGrid*) override {
        shown.emplace_back(type == EffectType::Bomb ? "bomb" : "blast");
    }
    void playDonut12DeleteEffect(engine::Point) override { shown.emplace_back("fuel"); }
    void playDonut14DeleteEffect(engine::Point) override { shown.emplace_back("shield"); }
    void playDonut16DeleteEffect(engine::Point) override { shown.emplace_back("stars"); }
    void playIceBubbleToOtherCar(engine::Point) override { shown.emplace_back("ice"); }
    void playColorBubbleToMyCar(engine::Point) override { shown.emplace_back("bubble"); }
    void playBombEffect(engine::Point) override { shown.emplace_back("bomb"); }
    void playMyCarDonut11Effect() override { shown.emplace_back("flash"); }
    void showTutorialArrow(engine::Point) override { showsArrow = true; }
    void clearTutorialArrow() override { showsArrow = false; }

    void dlgFuncOfOpenTutorial(int step) override { board->boardDlgFuncOfOpenTutorial(step); }
    void dlgFuncOfFinishTutorial(int step) override { board->boardDlgFuncOfFinishTutorial(step); }
    void dlgFuncOfTutorialStartFinishDeley(int step) override {
        board->boardDlgFuncOfTutorialStartFinishDeley(step);
    }
};

/// A board on the screen, in a race that only takes notes.
///
/// A board is drawn as six rows of seven characters, the top row first: 1 to 4 are the normal kinds, A to K
/// the kinds 11 to 21, and a dot is an empty cell.
class BoardTest : public GameTest {
protected:
    using Rows = std::vector<std::string>;
    struct At {
        int x, y;
    };

    /// No three neighbours are alike.
    static Rows deadBoard() { return {"1313131", "2424242", "1313131", "2424242", "1313131", "2424242"}; }

    /// A new race and board, which are filled at random.
    void start();
    /// The same with these pieces, which carry no coins.
    void start(const Rows& rows);
    Rows rows() const;
    int count(char symbol) const;

    ChessGrid* cell(At at) const { return board->getGridAt(at.x, at.y); }
    Zediz* piece(At at) const { return cell(at)->getDonut(); }
    engine::Point place(At at) const { return board->getGridWorldPosition(cell(at)); }
    std::size_t linkLength() const { return board->getBoardData()->getLinks().size(); }
    /// Without lifting the finger.
    void hold(const std::vector<At>& cells);
    void link(const std::vector<At>& cells);
    void settle();
    /// The visible documents of that file among the board's children.
    int documentsShown(const std::string& file) const;

    SoundRecorder sounds;
    RecordingRace* race = nullptr;
    NormalBoard* board = nullptr;
};

}  // namespace support
