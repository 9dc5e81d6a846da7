#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/GameScene/Board/BoardLayer.h"
#include "Game/GameScene/Board/BoardLayouts.h"
#include "Game/GameScene/Board/Pieces/Zediz.h"
#include "Game/GameScene/Effects/EffectSystem.h"
#include "Toolkit/State/CFSM.h"

class EffectThunderCreator;

/// The race's puzzle: the player links three or more neighbours of a kind, or taps a special piece, and new
/// pieces fall into the gaps.
///
/// It reports to its host's racer directly. While `PlaySetting::isLaunchEffect` is set, nothing is linked,
/// falls or lands. Make it with `BoardFactory`.
class NormalBoard : public BoardLayer, public CFSM {
public:
    using EmptyFill = boardLayouts::EmptyFill;

    /// Where a cell answers to touches.
    static constexpr engine::Size kCellSize{85, 98};

    NormalBoard();
    ~NormalBoard() override;

    void initialize(BoardHost* host, int pointID) override;
    void reset() override;
    void crush() override;
    bool isCrush() const override { return crushing_; }
    void refill() override;
    bool isRefill() const override { return refilling_; }
    bool isNeedRefill() const override;
    bool isExistMoveDonut() const override;
    /// Whether every cell holds a piece that is at rest.
    bool isSettled() const;

    // Cells.
    NormalBoardData* getBoardData() const { return model_.get(); }
    ChessGrid* getGridAt(int x, int y) const;
    engine::Point getGridPosition(int x, int y) const override;
    engine::Point getGridPosition(const ChessGrid* cell) const;
    engine::Point getGridMoneyWorldPosition(int x, int y) const;
    /// The cell under a point of the board's space, or null.
    ChessGrid* getGridAtPostion(engine::Point point) const;
    /// The row just above the column's highest piece, falling ones included; at least the number of rows.
    int getNewDonutGridY(int column) const;
    engine::Point getNewDonutPositionAt(int column) const;

    // Geometry. Edges count as inside.
    static bool isPointInRect(engine::Point point, const engine::Rect& rect) { return rect.contains(point); }
    static bool isRectColide(engine::Point originA, engine::Size sizeA, engine::Point originB,
                             engine::Size sizeB);
    /// The height of the line through `a` and `b` at the point's x; for an upright line, the point's own.
    static float getLinkFuncY(engine::Point point, engine::Point a, engine::Point b);

    // Pieces from outside. None of these replaces a special piece, or one in a link.
    bool changeDonut(ChessGrid* cell, int kind);
    bool changeDonut(ChessGrid* cell, int kind, bool withMoney);
    bool setDonutToRandGrid(int kind);
    /// The piece flies as a child of `parent`.
    bool throwDonutToRandGrid(int kind, Node* parent, int zOrder, engine::Point worldPoint);
    void clearThrowDonutDatas();

    /// Ends the hint, and starts the wait for the next.
    void clearRecommend();
    void rotateDonuts(bool clockwise);
    void shakeDonuts();

    void flipShap() override { flipArrow(); }
    void flipArrow();
    void setAllWithMoney() override;
    void playBoardEffect(ChessGrid* cell) override;
    void playEffectAtGrid(EffectType type, ChessGrid* cell) override;
    void playThunder(float delay, engine::Point from, engine::Point to) override;

    // The tutorial.
    bool isGridCanTouchOnTutorial(int step, const ChessGrid* cell) const;
    ChessGrid* getFirstLinkGridOnTutorial(int step) const;
    /// The board filters its own touches, and lets none through to anything else.
    bool isInUserDefineTutorialFocusRange(int /*step*/, engine::Point /*point*/) override { return false; }
    void boardDlgFuncOfOpenTutorial(int step) override;
    void boardDlgFuncOfTutorialStartFinishDeley(int step) override;
    void boardDlgFuncOfFinishTutorial(int step) override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    using State = CStateTemplate<NormalBoard>;

    /// A special piece that a crush has taken, and that the refill puts back.
    struct SavedSpecial {
        int kind;
        int tapsLeft;
    };

    // NormalBoard.cpp
    void initBackground();
    void updateComboLamps();
    void updatePlay(float dt);
    void updateRecommend(float dt);
    void beginCrush(float dt);
    void updateCrush(float dt);
    void updateRefill(float dt);
    std::vector<Zediz*> pieces() const;

    // NormalBoardFill.cpp
    void fillEmptyNoMove();
    void fillEmpty();
    void dropNewDonut(ChessGrid* cell);
    int getRandDonutTypeWithUseTool(bool consume);
    bool isToolDue() const;
    bool drawsMoney() const;
    void movDonutWithPath(Zediz* piece, Zediz::Path path);
    void moveDonuts(float dt);
    void lay(const boardLayouts::Layout& layout, bool mayCarryMoney);
    bool isReplaceable(const ChessGrid* cell) const;
    ChessGrid* findRandGrid(const std::function<bool(const ChessGrid*)>& qualifies) const;
    void landThrownDonuts();
    ChessGrid* landingGrid(const Zediz& piece) const;

    // NormalBoardTouch.cpp
    bool boardTouchBegan(engine::Point point) override;
    void boardTouchMoved(engine::Point point) override;
    void boardTouchEnded(engine::Point point) override;
    void boardTouchCancelled() override { cancelLink(); }
    ChessGrid* getFuzzyGridAtPosition(engine::Point point) const;
    bool addLink(engine::Point point);
    void addSmoothLink(engine::Point point);
    void appendToLink(ChessGrid* cell);
    void stepBack();
    void scoreLink();
    void tapGrid(ChessGrid* cell);
    /// Removes the pieces of a link that is long enough.
    void deleteLink();
    /// Leaves the pieces as they were.
    void cancelLink();
    void clearLinkState(ChessGrid* cell);
    void setLinkRound(ChessGrid* cell, bool on);
    Node* getLine(int kind);
    Node* getLinkBG();
    Node* getLinkRound();
    Node* takeLinkMark(const std::string& file, int zOrder);
    /// Plays the sound at once.
    static void addPlayList(const std::string& file);
    void playLinkSound(std::size_t lengthBefore) const;

    // NormalBoardTutorial.cpp
    static int currentTutorialStep();
    void tutorialSetting();
    void addTutorialLink(int step, int x, int y);
    void addTutorialFillEmpty(int step, int x, int y, int kind, bool withMoney);
    /// Null for a step that asks for no move.
    const boardLayouts::TutorialMove* tutorialMove(int step) const;
    void tutorialInitFillDonut();
    bool fillForTutorial(ChessGrid* cell, engine::Point start);
    bool isLinkCompleteForTutorial() const;
    void tintForTutorial(int sparedStep);

    std::unique_ptr<NormalBoardData> model_;
    std::unique_ptr<DonutManager> donuts_;
    EffectSystem effects_;
    BoardRacer* racer_ = nullptr;

    engine::Point firstCellPosition_;
    EffectThunderCreator* thunder_ = nullptr;
    std::vector<Node*> comboLamps_;
    std::map<std::string, std::vector<Node*>> linkMarks_;  // by document; the hidden ones are free

    std::vector<Zediz*> movingDonuts_;
    std::vector<engine::Ref<Zediz>> thrownDonuts_;
    std::map<const ChessGrid*, SavedSpecial> savedSpecials_;
    std::map<int, boardLayouts::TutorialMove> tutorialMoves_;  // by step
    NormalBoardData::Cells hint_;
    float idleSeconds_ = 0;
    bool crushing_ = false;
    bool refilling_ = false;

    State empty_{this, nullptr, nullptr, nullptr};
    State play_{this, nullptr, &NormalBoard::updatePlay, nullptr};
    State crush_{this, &NormalBoard::beginCrush, &NormalBoard::updateCrush, nullptr};
    State refill_{this, nullptr, &NormalBoard::updateRefill, nullptr};
};
