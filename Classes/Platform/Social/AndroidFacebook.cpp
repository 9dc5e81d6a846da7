/*
 * Turns the social features into calls of static methods on one Java class. Actions without a
 * result go through `callWithTexts`, questions through the small `ask` helpers, which build a
 * method, run it and unwrap its value. A custom story is handed over piece by piece in a fixed
 * order of calls, the last of which publishes it.
 */
#include "Platform/Social/AndroidFacebook.h"

#include "Engine/Files/Files.h"
#include "Platform/JNI/JNIMethod.h"
#include "Platform/JavaClasses.h"

using namespace JNILib;
using javaClass::kSocial;

namespace {

// The lone `JVoid` makes an empty argument list, so the signature is "()I". A failed call gives 0,
// which the caller cannot tell from a real 0.
int askNumber(const char* method) {
    return valueOf<int>(JNIMethod::createStaticMethod(JInt, kSocial, method, JVoid)->run(nullptr));
}

std::string askText(const char* method) {
    return valueOf<std::string>(JNIMethod::createStaticMethod(JString, kSocial, method, JVoid)->run(nullptr));
}

// The signature is "(I)Ljava/lang/String;". The index is passed on unchecked; if the Java method
// throws, the text comes back empty.
std::string askTextAt(const char* method, int index) {
    return valueOf<std::string>(
        JNIMethod::createStaticMethod(JString, kSocial, method, JInt, JVoid)->run(nullptr, C2JInt(index)));
}

void setUnlessEmpty(const char* method, const std::string& text) {
    if (!text.empty()) callWithTexts(kSocial, method, text);
}

void sendPhoto(const std::string& path) {
    engine::files::Bytes photo;
    // An empty path and a failed read both leave `photo` empty, and the call is still made, with a
    // length of 0.
    if (!path.empty()) photo = engine::files::read(path).value_or(photo);
    JNIMethod::createStaticMethod(JVoid, kSocial, "setCustomStoriesPhotoData", JByteArray, JVoid)
        ->run(nullptr, C2JByteArray(photo.data(), static_cast<int>(photo.size())));
}

}  // namespace

void AndroidFacebook::PostMyWall(const std::string& title, const std::string& link,
                                 const std::string& caption, const std::string& description,
                                 const std::string& pictureAddress) {
    // `callWithTexts` adds one String to the signature for each text, so the Java method must take
    // exactly five and return void.
    callWithTexts(kSocial, "PostMyWall", title, link, caption, description, pictureAddress);
}

void AndroidFacebook::InviteFriend(const std::string& title, const std::string& message) {
    callWithTexts(kSocial, "InviteFriend", title, message);
}

void AndroidFacebook::login() {
    callWithTexts(kSocial, "login");
}

void AndroidFacebook::logout() {
    callWithTexts(kSocial, "logout");
}

int AndroidFacebook::getState() {
    return askNumber("getState");
}

std::string AndroidFacebook::getUserUID() {
    return askText("getUserUID");
}

std::string AndroidFacebook::getUserName() {
    return askText("getUserName");
}

int AndroidFacebook::getFriendCount() {
    return askNumber("getFriendCount");
}

std::string AndroidFacebook::getFriendNameByIndex(int index) {
    return askTextAt("getFriendNameByIndex", index);
}

std::string AndroidFacebook::getFriendUIDByIndex(int index) {
    return askTextAt("getFriendUIDByIndex", index);
}

void AndroidFacebook::PostSelfWall(const std::string&, const std::string&, const std::string&) {
    callWithTexts(kSocial, "publishMsgOnSelfWall");
}

void AndroidFacebook::PostFriendWall(const std::string&, const std::string&, const std::string&) {
    callWithTexts(kSocial, "publishMsgOnSelfWall");
}

void AndroidFacebook::testOpenGraph() {
    callWithTexts(kSocial, "testOpenGraph");
}

void AndroidFacebook::publishCustomStories(const std::string& actionTypeCode, const std::string& objectName,
                                           const CrossFBOpenGraphObject& object) {
    // Comes first because the setters below skip empty fields and so could not overwrite what an
    // earlier story had set.
    callWithTexts(kSocial, "clearCustomStoriesObject");
    callWithTexts(kSocial, "setCustomStoriesObjectActionTypeCode", actionTypeCode);
    callWithTexts(kSocial, "setCustomStoriesObjectName", objectName);
    callWithTexts(kSocial, "initCustomStoriesObjectWithType", object.type);
    setUnlessEmpty("setCustomStoriesObjectID", object.id);
    setUnlessEmpty("setCustomStoriesObjectTitle", object.title);
    setUnlessEmpty("setCustomStoriesObjectUrl", object.url);
    setUnlessEmpty("setCustomStoriesObjectDescription", object.description);
    setUnlessEmpty("setCustomStoriesObjectImagePath", object.imagePath);
    // The picture goes over twice: its path above, if there is one, and here the bytes of the
    // file.
    sendPhoto(object.imagePath);
    // One call for each entry, with key and value as two texts; no entries, no call.
    for (const auto& [key, value] : object.data)
        callWithTexts(kSocial, "setCustomStoriesObjectData", key, value);
    // Must stay last, after every piece is handed over. The calls above report nothing back, so
    // this one runs even if one of them failed.
    callWithTexts(kSocial, "publishCustomStories");
}
