#pragma once

#include <vector>

namespace engine {

/// Something that hears the back key. It leaves the `KeypadDispatcher` by itself when it is destroyed.
class KeypadListener {
public:
    virtual ~KeypadListener();

    virtual void onBackKey() = 0;
};

/// Tells every listener of the back key, in the order they were added. They may come and go meanwhile.
class KeypadDispatcher {
public:
    void add(KeypadListener* listener);
    void remove(const KeypadListener* listener);
    bool contains(const KeypadListener* listener) const;
    void clear() { listeners_.clear(); }

    void pressBack();

private:
    std::vector<KeypadListener*> listeners_;
};

}  // namespace engine
