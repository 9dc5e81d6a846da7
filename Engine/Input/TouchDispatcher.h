#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Engine/Input/Touch.h"

namespace engine {

/// Offers each new touch to the listeners, and sends the rest of it to those that claimed it.
///
/// Lower priorities are asked first, and among equals the one added last. A listener that swallows keeps the
/// touches it claims from all after it. Listeners may come and go during a dispatch: one that has gone hears
/// nothing more, and a new one starts with the next touch.
class TouchDispatcher {
public:
    /// Adding a listener again only changes its terms; it keeps its claims.
    void add(TouchListener* listener, int priority, bool swallows);
    void remove(const TouchListener* listener);
    bool contains(const TouchListener* listener) const;
    void clear();

    /// While it is off no touch begins. Switching it off cancels the touches that are down.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // What the window reports, in world space.
    void begin(int id, Point location);
    void move(int id, Point location);
    void end(int id, Point location);
    void cancel(int id);
    void cancelAll();

private:
    struct Registration {
        TouchListener* listener;  // null once it has gone
        int priority;
        bool swallows;
    };
    using Registrations = std::vector<std::shared_ptr<Registration>>;
    struct Finger {
        Touch touch;
        Registrations claimants;
    };

    Registrations::const_iterator find(const TouchListener* listener) const;
    static void tell(const Finger& finger, void (TouchListener::*event)(const Touch&));

    Registrations registrations_;
    std::map<int, Finger> fingers_;
    bool enabled_ = true;
};

}  // namespace engine
