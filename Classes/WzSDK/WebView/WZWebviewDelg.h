#pragma once

#include <string>

#include "ZQLib/WeakListener.h"

/// Hears what happens in the web view, on the main thread.
class WZWebviewDelg : public zqLib::WeakListener {
public:
    virtual void actionWhenCloseWebview() {}
    virtual void actionBeforeLoadURL(const std::string& /*url*/) {}
    virtual void actionWhenURLResponse(const std::string& /*url*/, const std::string& /*body*/) {}
    /// Whether the address is for the system's browser instead of the web view.
    virtual bool isOpenURLbyBrowser(const std::string& /*url*/) { return false; }
};
