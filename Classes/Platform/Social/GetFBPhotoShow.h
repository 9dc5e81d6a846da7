#pragma once

#include <map>

#include "Engine/Render/Texture.h"
#include "Toolkit/Loader/ItemLoader.h"

class GetFBPhotoShow;

/// A list row that shows a player's profile picture, or a portrait of ours when there is none to be had.
///
/// The picture is 80 units wide and centred on the origin of the show node. The screen owns its rows; one
/// that is destroyed drops out of the queue.
class FBPhotoBaseLoadItem : public BaseLoadItem {
public:
    static constexpr int TAG_SHOW_PHOTO = 1234;

    void exeLoad() override;
    void endLoad() override;

    /// The node that the picture is added to; null shows nothing.
    virtual engine::Node* getShowPos() = 0;
    /// The player's id on the social network; 0 or less for none.
    virtual long long getFBID() = 0;
    /// 1 for an account of the social network.
    virtual int getAccountType() = 0;
    virtual int getUserID() = 0;

private:
    friend class GetFBPhotoShow;

    bool awaitsPicture();
    void showPlaceholder();
    void show(long long key, engine::Texture* texture, float scale);

    GetFBPhotoShow* owner_ = nullptr;
};

/// Shows the pictures of one screen's rows, a row at a time, and keeps their textures for as long as it
/// lives.
class GetFBPhotoShow {
public:
    /// Its loader joins the node and waits that many seconds between two rows; with 0 it runs all at once.
    explicit GetFBPhotoShow(engine::Node* screen, float interval = 0.1F);
    GetFBPhotoShow(const GetFBPhotoShow&) = delete;
    GetFBPhotoShow& operator=(const GetFBPhotoShow&) = delete;
    ~GetFBPhotoShow();

    /// Takes the row's old picture away, and shows the new one now or when its turn comes.
    void setPhotoToShow(FBPhotoBaseLoadItem* item);

    /// The keys are social ids, and -1 to -4 for our portraits.
    engine::Texture* findPhotoTextureFromMap(long long key) const;
    void addToPhotoMap(long long key, engine::Texture* texture);

private:
    friend class FBPhotoBaseLoadItem;

    void showRowsWithCachedPictures();

    engine::WeakRef<ItemLoader> loader_;
    std::map<long long, engine::Ref<engine::Texture>> photos_;
};
