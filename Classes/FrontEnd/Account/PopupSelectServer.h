#pragma once

#include <array>
#include <vector>

#include "FrontEnd/Account/AccountForm.h"

/// A game server, as the server chooser lists it.
struct ZivevAdazorOdir {
    std::string name;
    int state = 0;  ///< 0 off, 1 quiet, 2 busy, 3 full
};

/// Lists game servers under the tabs "recommended" and "all". There is one server, so the log-in never opens
/// it, and only the tabs answer to touches.
class PopupSelectServer : public AccountForm {
public:
    enum Tab { Recommended = 0, All = 1 };

    /// What one tab lists.
    struct TabbedView {
        Tab tab;
        std::vector<ZivevAdazorOdir> servers;
    };

    PopupSelectServer();

    using AccountForm::open;
    /// The player's name and level; a level of 0 is left out.
    void open(const std::string& name, int level);
    void changeView(Tab tab);
    /// Null leaves the button blank.
    static void setServerButton(flash::MySpriteBatchNode* button, const ZivevAdazorOdir* server);

    std::array<TabbedView, 2> views{{{Recommended}, {All}}};

private:
    void showTab(const std::string& symbol, const std::string& words, bool isCurrent);
    void onTap(const std::string& name) override;
};
