/*
 * Loads the race's announcements up front and puts them in the scene, stopped and hidden, so that
 * a play method only has to show one. Those that pass go through showOnce(), which hides them
 * again after one play. The verdict is handled apart: playFinish() shows it and it stays until the
 * next playReady().
 */
#include "Game/GameScene/Feedback/RaceBanners.h"

#include "Engine/Audio/Audio.h"
#include "Game/GameScene/Feedback/PlayOnce.h"
#include "Game/GameScene/Flow/RaceDepth.h"
#include "Game/GameScene/Hud/PanelGameInfo.h"
#include "Toolkit/Labels/StripLabel.h"
#include "flash/FlashItem.h"

using engine::Point;

namespace {

constexpr float kVerdictTop = 480;  // above the middle of the screen
constexpr float kLoseLift = 90;
constexpr int kSignedStripCells = 14;

}  // namespace

// The initializers call add(), which uses scene_, so scene_ must stay declared ahead of the banner
// pointers in the class.
RaceBanners::RaceBanners(engine::Node& scene, const PanelGameInfo& hud, Point boardCenter)
    : scene_(scene),
      ready_(add("effect", "effect_01_18.fl", race_depth::kBanners, hud.getPosition())),
      finish_(add("effect", "effect_01_16.fl", race_depth::kBanners, hud.getPosition())),
      finalLap_(add("effect", "effect_01_17.fl", race_depth::kBanners, hud.getPosition())),
      roundRenew_(
          add("effect", "effect_02_4.fl", race_depth::kBubbles, hud.getRoundTimeBarCenterWorldPosition())),
      verdict_(add("gui", "wal.fl", race_depth::kVerdict, {})),
      roundBonus_(NumberLabel::create("0", "image", "deduction.png", kSignedStripCells)) {
    add("effect", "effect_01_24.fl", race_depth::kBanners, boardCenter);
    roundRenew_->findSymbol("acv_time")->addChild(roundBonus_);
    // A verdict 200 high is placed 480 - 100 = 380 above the middle of the scene, so a taller one
    // sits lower.
    verdict_->setPosition(scene.getContentSize().center() +
                          Point(0, kVerdictTop - verdict_->getContentSize().height / 2));
    verdict_->findSymbol("lose")->setPositionY(kLoseLift);
}

flash::FlashItem* RaceBanners::add(const std::string& folder, const std::string& file, int zOrder,
                                   Point place) {
    auto* banner = flash::FlashItem::createItemFromApp(folder, file);
    scene_.addChild(banner, zOrder);
    banner->setPosition(place);
    banner->stopAll(true);
    banner->setVisible(false);
    return banner;
}

void RaceBanners::playReady(std::function<void()> atEnd) {
    // Clears away the verdict that an earlier playFinish() left showing.
    verdict_->setVisible(false);
    showOnce(ready_, std::move(atEnd));
}

void RaceBanners::playFinalLap() {
    showOnce(finalLap_);
}

void RaceBanners::playFinish(bool isWon, std::function<void()> atEnd) {
    // The callback follows the end of this banner's play, not that of the verdict, which starts at
    // the same time.
    showOnce(finish_, std::move(atEnd));
    verdict_->setVisible(true);
    // The word that doesn't apply is halted on its first frame, in case it was played before; only
    // the other one runs.
    verdict_->findSymbol(isWon ? "lose" : "win")->gotoAndStop(0);
    verdict_->findSymbol(isWon ? "win" : "lose")->playWithCount(1);
    engine::Audio::shared().playEffect(isWon ? "sound/cheer.wav" : "sound/shesound.wav");
}

float RaceBanners::playRoundRenew(float bonus) {
    // The fraction is cut off, not rounded: a bonus of 7.9 shows as 7.
    roundBonus_->setNumber(std::to_string(static_cast<int>(bonus)));
    showOnce(roundRenew_);
    return roundRenew_->getDuration();
}
