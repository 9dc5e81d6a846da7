/*
 * Shows a list of servers under two tabs, redrawing the tabs and the server buttons on each change
 * of tab. The lists come from the public `views`, which must be filled before `open` for the first
 * tab to show them.
 */
#include "FrontEnd/Account/PopupSelectServer.h"

#include "Screens/Common/DocumentParts.h"
#include "flash/FlashItem.h"

namespace {
constexpr std::size_t kServerButtons = 4;
}

PopupSelectServer::PopupSelectServer() : AccountForm("login_area.fl") {
    parts::putWords(frame_, "info_title", "area.png");
}

void PopupSelectServer::open(const std::string& name, int level) {
    parts::setText(frame_, "name", name);
    parts::setText(frame_, "lv", level > 0 ? "LV:" + std::to_string(level) : "");
    open();
    changeView(Recommended);
}

void PopupSelectServer::changeView(Tab tab) {
    // The tab is the index into `views`, so the entries must keep the order of the enum.
    const auto& [shownTab, listed] = views.at(tab);
    showTab("tab1", "recommended", shownTab == Recommended);
    showTab("tab2", "all", shownTab == All);
    // Goes through all the buttons, not the list: with two servers, buttons 3 and 4 are blanked,
    // and a fifth server is not shown.
    for (std::size_t i = 0; i < kServerButtons; ++i)
        setServerButton(frame_->findSymbol("server" + std::to_string(i + 1)),
                        i < listed.size() ? &listed[i] : nullptr);
}

void PopupSelectServer::showTab(const std::string& symbol, const std::string& words, bool isCurrent) {
    parts::showFrame(frame_, symbol, isCurrent ? 1 : 0);
    // For the first tab this puts "recommended_liang.png" on "tab1_pos" when current, and
    // "recommended_dark.png" otherwise.
    parts::putWords(frame_, symbol + "_pos", words + (isCurrent ? "_liang.png" : "_dark.png"));
}

void PopupSelectServer::setServerButton(flash::MySpriteBatchNode* button, const ZivevAdazorOdir* server) {
    parts::setText(button, "server_name", server ? server->name : "");
    parts::showFrame(button, "show", server ? server->state : 0);
}

void PopupSelectServer::onTap(const std::string& name) {
    if (name == "tab1")
        changeView(Recommended);
    else if (name == "tab2")
        changeView(All);
}
