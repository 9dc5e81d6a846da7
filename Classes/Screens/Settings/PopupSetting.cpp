/*
 * Runs the pause menu of a race and the question asked before quitting. `setIsPlayMusic` and
 * `setIsPlaySound` keep the static flag, the audio volume and the shown half of a switch in step,
 * both at the start and on a tap. A tap on close reports `Resume` at once, while quit first opens
 * `PopupSureQuitGame` under the lock, and only a yes there leads to `closeWith(Quit)`.
 */
#include "Screens/Settings/PopupSetting.h"

#include "DataBase/DataBase.h"
#include "Engine/Audio/Audio.h"
#include "Game/GameScene/PlaySetting.h"
#include "Screens/Common/DocumentParts.h"
#include "ZQLib/CommonFunc.h"
#include "ZQLib/OtherUtil/ZQRand.h"
#include "flash/FlashItem.h"

namespace {

std::string randomTip() {
    const DataBase* store = DataBase::share();
    return store->getTipString(zqLib::randTool.nextInt(store->getTipsCount()));
}

}  // namespace

PopupSetting* PopupSetting::create(Node* parent, PopupSelectDlg* delegate, bool canQuit) {
    auto* popup = engine::make<PopupSetting>(delegate, canQuit);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupSetting::PopupSetting(PopupSelectDlg* delegate, bool canQuit)
    : ModalPopup("ig_options.fl"), delegate_(delegate), canQuit_(canQuit) {
    // Hiding the part is not the only bar: `onTap` checks `canQuit_` as well before it asks.
    parts::setShown(document(), "quit", canQuit);
    parts::setText(document(), "info", randomTip());

    // The stored settings mute through the volumes alone.
    const engine::Audio& audio = engine::Audio::shared();
    // Flag and volume must both say on. With the flag true and the volume at 0, the setter gets
    // false and clears the flag too. When both say on, the volume becomes `backgroundVolume`,
    // whatever it was before.
    setIsPlayMusic(PlaySetting::isPlayBackgroundMusice && audio.musicVolume() > 0);
    setIsPlaySound(PlaySetting::isPlaySoundEffect && audio.effectsVolume() > 0);
    document()->playWithCount(1);
}

void PopupSetting::setIsPlayMusic(bool on) {
    PlaySetting::isPlayBackgroundMusice = on;
    engine::Audio::shared().setMusicVolume(on ? PlaySetting::backgroundVolume : 0);
    showSwitch("music", on);
}

void PopupSetting::setIsPlaySound(bool on) {
    PlaySetting::isPlaySoundEffect = on;
    engine::Audio::shared().setEffectsVolume(on ? PlaySetting::effectVolume : 0);
    showSwitch("sound", on);
}

void PopupSetting::showSwitch(const std::string& name, bool on) {
    // Each half is named after what a tap on it does.
    parts::setShown(document(), name + "_on", !on);
    // While music is on, "music_off" is the half on show and "music_on" is hidden.
    parts::setShown(document(), name + "_off", on);
}

void PopupSetting::onTap(flash::MySpriteBatchNode& part) {
    const std::string& name = part.getName();
    if (name == "music_on" || name == "music_off") {
        // The name of the tapped half gives the wanted state, so the current one need not be read.
        setIsPlayMusic(name == "music_on");
    } else if (name == "sound_on" || name == "sound_off") {
        setIsPlaySound(name == "sound_on");
    } else if (name == "close") {
        closeWith(Resume);
    } else if (name == "quit" && canQuit_) {
        // The menu stays in place under the question. A no only lifts the lock, and the player is
        // back in the menu.
        lock(PopupSureQuitGame::create(
            this, PopupConfirmDlg::create(this, &PopupSetting::PopupQuitOK, &PopupSetting::PopupQuitNO)));
    }
}

// The question has already left its parent when this runs, so only its lock remains to be lifted
// before the menu reports and goes.
void PopupSetting::PopupQuitOK(void* question) {
    unLock(question);
    closeWith(Quit);
}

void PopupSetting::closeWith(Selection selection) {
    // The report comes while the menu is still in its parent, and the removal is the last step.
    if (delegate_) delegate_->exeSelect(this, selection);
    removeFromParent();
}

PopupSureQuitGame* PopupSureQuitGame::create(Node* parent, PopupConfirmDlg* delegate) {
    auto* popup = engine::make<PopupSureQuitGame>(delegate);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupSureQuitGame::PopupSureQuitGame(PopupConfirmDlg* delegate)
    : ModalPopup("ig_quit.fl"), delegate_(delegate) {
    document()->playWithCount(1);
}

void PopupSureQuitGame::onTap(flash::MySpriteBatchNode& part) {
    const bool yes = part.getName() == "yes";
    // A tap on another part is ignored, so the question stays until it gets a yes or a no.
    if (!yes && part.getName() != "no") return;
    removeFromParent();
    if (!delegate_) return;
    if (yes) {
        delegate_->exeYes(this);
    } else {
        delegate_->exeNo(this);
    }
}
