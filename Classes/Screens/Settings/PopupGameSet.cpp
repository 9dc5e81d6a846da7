/*
 * Shows the settings document and turns music and sound on or off. A `Switch` holds what differs
 * between the two, so `show` and `toggle` serve both. The constructor takes the first state from
 * the audio volumes, whereas a tap flips the state found in the button's frame and writes it to
 * the volume, the race flag and the stored settings. The invitation and the notice open on top,
 * under a lock that their callbacks lift.
 */
#include "Screens/Settings/PopupGameSet.h"

#include "DataBase/DataBase.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Files/Settings.h"
#include "Game/GameScene/PlaySetting.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Friends/PopupInvite.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

using engine::Audio;

namespace {
// `show` puts a switch button on one of these frames, and `toggle` reads the frame back as the
// current state.
constexpr int kOnFrame = 0;
constexpr int kOffFrame = 1;
// Both stored values are nonzero, so a reader has to compare them and cannot use the number as a
// bool.
constexpr int kStoredOn = 1;
constexpr int kStoredOff = 2;
constexpr float kLoudest = 100;  // the engine clamps it
}  // namespace

// One row per switch. It owns nothing: the strings are literals, `setVolume` is called on the
// shared audio object, and `raceFlag` points at a static flag of `PlaySetting`.
struct PopupGameSet::Switch {
    const char* button;
    const char* labelHolder;
    const char* onLabel;
    const char* offLabel;
    const char* setting;
    void (Audio::*setVolume)(float);
    bool* raceFlag;
};

const PopupGameSet::Switch PopupGameSet::kMusic{"music_button",
                                                "btntxt_01",
                                                "music_on.png",
                                                "music_off.png",
                                                "musicSet",
                                                &Audio::setMusicVolume,
                                                &PlaySetting::isPlayBackgroundMusice};
const PopupGameSet::Switch PopupGameSet::kSound{"sound_button",
                                                "btntxt_02",
                                                "sound_on.png",
                                                "sound_off.png",
                                                "soundSet",
                                                &Audio::setEffectsVolume,
                                                &PlaySetting::isPlaySoundEffect};

PopupGameSet* PopupGameSet::create(int playerID, Node* parent, PopupMessageDlg* delegate) {
    auto* popup = engine::make<PopupGameSet>(playerID, delegate);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupGameSet::PopupGameSet(int playerID, PopupMessageDlg* delegate)
    : ModalPopup("iq_settings.fl"), delegate_(delegate) {
    loadInterface(playerID);
}

void PopupGameSet::loadInterface(int playerID) {
    flash::FlashItem* page = document();
    // The stop comes before the document and the gear are started, since a later one could halt
    // what has just begun.
    page->stopAll(false);
    page->playWithCount(1);
    parts::play(page, "gear");
    parts::putWords(page, "info_title", "title/t_settitle.png");
    parts::putWords(page, "btntxt_03", "invite_nb.png");
    parts::putWords(page, "btntxt_04", "announcement.png");
    parts::putWords(page, "btntxt_05", "language.png");
    // The volume decides what is shown, not the stored number: a volume above 0 counts as on.
    show(kMusic, Audio::shared().musicVolume() > 0);
    show(kSound, Audio::shared().effectsVolume() > 0);

    const DataBase* store = DataBase::share();
    parts::setText(page, "ver_txt", "Game Version : " + store->gameVersion);
    parts::setText(page, "data_txt", "Data Version : " + store->dataVersion);
    parts::setText(page, "uid_txt", "Player GameID : " + std::to_string(playerID));
}

// Only draws the state. The volume, the flag and the stored value are changed by `toggle`, so the
// constructor can call this without side effects on them.
void PopupGameSet::show(const Switch& which, bool on) {
    parts::showFrame(document(), which.button, on ? kOnFrame : kOffFrame);
    parts::putWords(document(), which.labelHolder, on ? which.onLabel : which.offLabel);
}

void PopupGameSet::toggle(const Switch& which, const flash::MySpriteBatchNode& button) {
    // The frame is the only record of the state here. On a frame other than 0 or 1 the tap is
    // dropped, and nothing is changed or stored.
    const int frame = button.getCurrentFrame();
    if (frame != kOnFrame && frame != kOffFrame) return;
    // The new state is the opposite of the shown one: frame 1, off, gives on, and frame 0 gives
    // off.
    const bool on = frame == kOffFrame;
    show(which, on);
    (Audio::shared().*which.setVolume)(on ? kLoudest : 0);
    // Or the next pause menu would undo the change.
    *which.raceFlag = on;
    engine::Settings::shared().setInt(which.setting, on ? kStoredOn : kStoredOff);
    // Flushed with each tap, so that the choice does not wait for a later save.
    engine::Settings::shared().flush();
}

void PopupGameSet::onTap(flash::MySpriteBatchNode& part) {
    const std::string& name = part.getName();
    if (name == "close") {
        if (delegate_) delegate_->exeClose(this);
        removeFromParent();
    } else if (name == kMusic.button) {
        toggle(kMusic, part);
    } else if (name == kSound.button) {
        toggle(kSound, part);
    } else if (name == "invite") {
        // The settings stay locked until the box reports back through `Invite_Select`.
        lock(PopupInvite::create(this, PopupMessageDlg::create(this, &PopupGameSet::Invite_Select)));
    } else if (name == "announcement" || name == "language") {
        // Two buttons share this notice, and both of its answers only lift the lock.
        auto* closed = PopupMessageDlg::create(this, &PopupGameSet::popDlgFunCommonClose);
        lock(PopupConfirm::createInfo(this, GameDefine::InfoNotOpen, closed, closed));
    }
}
