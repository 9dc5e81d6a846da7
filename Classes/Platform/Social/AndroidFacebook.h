#pragma once

#include <map>
#include <string>

#include "Platform/Social/FBDelegate.h"

/// What a custom story is about.
struct CrossFBOpenGraphObject {
    void setID(const std::string& text) { id = text; }
    void setType(const std::string& text) { type = text; }
    void setTitle(const std::string& text) { title = text; }
    void setURL(const std::string& text) { url = text; }
    void setDescription(const std::string& text) { description = text; }
    void setImagePath(const std::string& text) { imagePath = text; }
    /// The first value of a key stays.
    void setData(const std::string& key, const std::string& value) { data.emplace(key, value); }

    std::string id, type, title, url, description, imagePath;
    std::map<std::string, std::string> data;
};

/// The Java calls behind `CrossFacebook`, and the one listener of their results.
class AndroidFacebook {
public:
    static void setDelegate(FBDelegate* listener) { m_delegate = listener; }
    static FBDelegate* getDelegate() { return m_delegate.get(); }

    static void PostMyWall(const std::string& title, const std::string& link, const std::string& caption,
                           const std::string& description, const std::string& pictureAddress);
    static void InviteFriend(const std::string& title, const std::string& message);

    static void login();
    static void logout();
    static int getState();
    static std::string getUserUID();
    static std::string getUserName();
    static int getFriendCount();
    static std::string getFriendNameByIndex(int index);
    static std::string getFriendUIDByIndex(int index);

    /// Both post the Java side's own message on the player's wall; the texts are not passed on.
    static void PostSelfWall(const std::string&, const std::string&, const std::string&);
    static void PostFriendWall(const std::string&, const std::string&, const std::string&);
    static void testOpenGraph();
    static void publishCustomStories(const std::string& actionTypeCode, const std::string& objectName,
                                     const CrossFBOpenGraphObject& object);

private:
    static inline zqLib::ListenerRef<FBDelegate> m_delegate;
};
