#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Social/FBDelegate.h"
#include "Platform/Social/GetFBPhotoShow.h"
#include "Screens/Common/ModalPopup.h"
#include "Toolkit/Popups/PopupDelegates.h"

class Car;
class PlayerData;

/// Shows the player overtaking a rival in a race's ranking, and offers to boast of it on the player's wall.
class PopupRankUp : public ModalPopup, public FBDelegate {
public:
    /// `place` is the player's new one, and the rival stands right behind. Times are milliseconds, but the
    /// player's is shown as `myTimeText`. The records, which may be null, are read at once.
    static PopupRankUp* create(Node* parent, std::int64_t myTime, std::int64_t rivalTime, int place,
                               const PlayerData* me, const PlayerData* rival, const std::string& myTimeText,
                               PopupMessageDlg* delegate);

    explicit PopupRankUp(PopupMessageDlg* delegate);
    ~PopupRankUp() override;

    /// Runs once a second; from the second time on, the overtaking is decided.
    void update(float dt) override;

    enum class TimePart { Minutes, Seconds };
    /// The whole minutes of a count of seconds, or the seconds below the minute.
    static int timeSet(int seconds, TimePart part);

private:
    class FBPhotoItem;

    void loadIterface();
    /// Fills the parts whose names begin with `side`.
    void showRacer(const std::string& side, const PlayerData* racer, int place, const std::string& time);
    void onTap(flash::MySpriteBatchNode& part) override;

    zqLib::ZQPtr<PopupMessageDlg> delegate_;
    std::vector<engine::Ref<Car>> cars_;
    GetFBPhotoShow photoShow_{this};
    std::vector<std::unique_ptr<FBPhotoItem>> photos_;
    bool hasTicked_ = false;
};
