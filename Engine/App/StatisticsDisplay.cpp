/*
 * Averages the frame rate over spans of at least half a second, so the text stays readable. The
 * draw calls shown are those of the latest frame alone.
 */
#include "Engine/App/StatisticsDisplay.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Format.h"
#include "Engine/Text/Label.h"

namespace engine {
namespace {

constexpr double kRefreshSeconds = 0.5;
constexpr ColorAlpha kBackground{0, 0, 0, 160};
constexpr Size kSize{260, 32};
constexpr float kFontSize = 20;

}  // namespace

StatisticsDisplay::StatisticsDisplay()
    : ColorLayer(kBackground, kSize),
      text_(Label::create({}, {}, kFontSize)),
      countingSince_(Clock::shared().seconds()) {
    text_->setPosition(kSize.center());
    addChild(text_);
}

void StatisticsDisplay::countFrame(int drawCalls) {
    ++frames_;
    const double seconds = Clock::shared().seconds() - countingSince_;
    if (seconds < kRefreshSeconds) return;
    text_->setString(format("%.1f fps, %d draw calls", std::exchange(frames_, 0) / seconds, drawCalls));
    // Adding the span just measured, rather than reading the clock again, loses no time between
    // spans.
    countingSince_ += seconds;
}

}  // namespace engine
