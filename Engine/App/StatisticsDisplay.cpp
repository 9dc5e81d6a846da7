#include "Engine/App/StatisticsDisplay.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Format.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Typesetter.h"

namespace engine {
namespace {

constexpr double kRefreshSeconds = 0.5;
constexpr ColorAlpha kBackground{0, 0, 0, 160};
constexpr Size kSize{260, 32};
constexpr float kFontSize = 20;

}  // namespace

StatisticsDisplay::StatisticsDisplay()
    : ColorLayer(kBackground, kSize), text_(make<Sprite>()), countingSince_(Clock::shared().seconds()) {
    text_->setPosition(kSize.center());
    addChild(text_);
}

void StatisticsDisplay::countFrame(int drawCalls) {
    ++frames_;
    const double seconds = Clock::shared().seconds() - countingSince_;
    if (seconds < kRefreshSeconds) return;
    show(std::exchange(frames_, 0) / seconds, drawCalls);
    countingSince_ += seconds;
}

void StatisticsDisplay::show(double framesPerSecond, int drawCalls) {
    auto bitmap = typesetter::paint(format("%.1f fps, %d draw calls", framesPerSecond, drawCalls),
                                    {.fontSize = kFontSize}, 1);
    auto* texture = make<Texture>(Image{bitmap.width, bitmap.height, std::move(bitmap.rgba)});
    text_->setFrame({texture, texture->bounds()});
}

}  // namespace engine
