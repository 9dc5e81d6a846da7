// Actions made of other actions.
#include <algorithm>
#include <cmath>

#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"

namespace engine::act {
namespace {

/// A part that is due at the very end of a frame must not slip into the next by a rounding error.
constexpr float kTolerance = 1e-5f;

using Parts = std::vector<Ref<Action>>;

Parts retained(const std::vector<Action*>& actions) {
    Parts parts;
    for (Action* action : actions) {
        if (ENGINE_ASSERT(action, "a part of an action group is null")) parts.emplace_back(action);
    }
    return parts;
}

/// The share of a part that has passed `seconds` after it began.
float shareOf(const Action& part, float seconds) {
    return seconds + kTolerance >= part.duration() ? 1 : std::max(seconds / part.duration(), 0.0f);
}

/// Holds parts, and knows when one of them has called code that stopped or restarted the whole.
class Group : public Action {
public:
    Group(float duration, Parts parts) : Action(duration), parts_(std::move(parts)) {}

    void start(Node* target) override {
        Action::start(target);
        ++run_;
    }

    void stop() override {
        Action::stop();
        for (Action* part : parts_)
            part->stop();
    }

protected:
    const Parts& parts() const { return parts_; }

    /// False when the group must not go on.
    bool drive(Action& part, float progress) {
        const int run = run_;
        part.setProgress(progress);
        return run == run_ && !isStopped();
    }

private:
    Parts parts_;
    int run_ = 0;
};

class Sequence : public Group {
public:
    Sequence(const Parts& parts, std::vector<float> beginnings, float duration)
        : Group(duration, parts), beginnings_(std::move(beginnings)) {}

    void start(Node* target) override {
        Group::start(target);
        current_ = started_ = 0;
    }

    void setProgress(float progress) override {
        if (parts().empty()) return;
        const float time = std::max(progress, 0.0f) * duration();
        for (; current_ > 0 && time + kTolerance < beginnings_[current_]; --current_) {
            if (!drive(*parts()[current_], 0)) return;
        }
        for (;; ++current_) {
            Action& part = *parts()[current_];
            // Only once, so that going back and forth replays the same values.
            if (current_ == started_) {
                part.start(target());
                ++started_;
            }
            const float share = progress >= 1 ? 1 : shareOf(part, time - beginnings_[current_]);
            if (!drive(part, share) || share < 1 || current_ + 1 == parts().size()) return;
        }
    }

private:
    std::vector<float> beginnings_;
    std::size_t current_ = 0;
    std::size_t started_ = 0;  // how many parts have had their start
};

class Spawn : public Group {
public:
    using Group::Group;

    void start(Node* target) override {
        Group::start(target);
        finished_.assign(parts().size(), false);
        for (Action* part : parts())
            part->start(target);
    }

    void setProgress(float progress) override {
        for (std::size_t i = 0; i < finished_.size(); ++i) {
            const float share = shareOf(*parts()[i], progress * duration());
            // A finished part lets go of the node while the longer ones go on.
            if (share == 1 && finished_[i]) continue;
            finished_[i] = share == 1;
            if (!drive(*parts()[i], share)) return;
        }
    }

private:
    std::vector<bool> finished_;
};

class Repeat : public Group {
public:
    Repeat(Action* action, int times) : Group(action->duration() * times, {action}), times_(times) {}

    void start(Node* target) override {
        Group::start(target);
        round_ = 0;
        parts().front()->start(target);
    }

    void setProgress(float progress) override {
        Action& action = *parts().front();
        const float rounds = std::clamp(progress, 0.0f, 1.0f) * times_;
        for (; round_ + 1 < times_ && rounds + kTolerance >= round_ + 1; ++round_) {
            if (!drive(action, 1)) return;
            action.start(target());
        }
        // Each round starts from where the last one ended, so an earlier one can only be played in place.
        drive(action, rounds < round_ - kTolerance ? rounds - std::floor(rounds)
                                                   : std::clamp(rounds - round_, 0.0f, 1.0f));
    }

private:
    int times_;
    int round_ = 0;
};

class Forever : public Group {
public:
    explicit Forever(Action* action) : Group(action->duration(), {action}) {}

    void start(Node* target) override {
        Group::start(target);
        intoRound_ = 0;
        parts().front()->start(target);
    }

    void setProgress(float progress) override { drive(*parts().front(), progress); }
    bool isDone() const override { return false; }

    void step(float dt) override {
        Action& action = *parts().front();
        intoRound_ += dt;
        while (intoRound_ + kTolerance >= duration()) {
            if (!drive(action, 1)) return;
            action.start(target());
            if (duration() <= kTolerance) return;  // a round that takes no time plays once a step
            intoRound_ -= duration();
        }
        drive(action, shareOf(action, intoRound_));
    }

private:
    float intoRound_ = 0;
};

class Eased : public Group {
public:
    using Curve = std::function<float(float)>;

    Eased(Action* action, Curve curve) : Group(action->duration(), {action}), curve_(std::move(curve)) {}

    void start(Node* target) override {
        Group::start(target);
        parts().front()->start(target);
    }

    void setProgress(float progress) override {
        const bool between = progress > 0 && progress < 1;
        drive(*parts().front(), between ? curve_(progress) : progress);
    }

private:
    Curve curve_;
};

/// A fall and three ever smaller bounces, each a parabola of the same curvature.
float bounceOut(float progress) {
    constexpr float kSpan = 2.75f;  // of the whole, in units of the first fall's time
    constexpr struct {
        float apex, halfWidth;
    } kArcs[] = {{0, 1}, {1.5f, 0.5f}, {2.25f, 0.25f}, {2.625f, 0.125f}};
    const float time = progress * kSpan;
    for (const auto& [apex, halfWidth] : kArcs) {
        if (time < apex + halfWidth) return 1 - halfWidth * halfWidth + (time - apex) * (time - apex);
    }
    return 1;
}

}  // namespace

Action* sequence(const std::vector<Action*>& actions) {
    const Parts parts = retained(actions);
    std::vector<float> beginnings;
    float duration = 0;
    for (const Action* part : parts) {
        beginnings.push_back(duration);
        duration += part->duration();
    }
    return make<Sequence>(parts, std::move(beginnings), duration);
}

Action* spawn(const std::vector<Action*>& actions) {
    Parts parts = retained(actions);
    float duration = 0;
    for (const Action* part : parts)
        duration = std::max(duration, part->duration());
    return make<Spawn>(duration, std::move(parts));
}

Action* repeat(Action* action, int times) {
    return times > 0 ? make<Repeat>(action, times) : delay(0);
}

Action* forever(Action* action) {
    return make<Forever>(action);
}

Action* tagged(int tag, Action* action) {
    action->setTag(tag);
    return action;
}

Action* easeIn(Action* action, float rate) {
    return make<Eased>(action, [rate](float progress) { return std::pow(progress, rate); });
}

Action* easeOut(Action* action, float rate) {
    return easeIn(action, 1 / rate);
}

Action* easeElasticIn(Action* action, float period) {
    if (period <= 0) return action;
    return make<Eased>(action, [period](float progress) {
        constexpr float kDoublings = 10;  // of the swing, from start to end
        const float remaining = 1 - progress;
        return std::exp2(-kDoublings * remaining) * std::cos(2 * kPi * remaining / period);
    });
}

Action* easeBounceOut(Action* action) {
    return make<Eased>(action, bounceOut);
}

}  // namespace engine::act
