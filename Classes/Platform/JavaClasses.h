/*
 * Names the Java classes for the JNI look-ups in one place, in the form with slashes that JNI
 * expects: `java.lang.Integer` would be "java/lang/Integer". A class that moves to another package
 * on the Java side needs its path changed here too, as the compiler cannot check these texts.
 */
#pragma once

/// The class paths of the Java side, which lives in Desktop/java.
namespace javaClass {

inline constexpr const char* kEngineActivity = "com/wexmoor/engine/EngineActivity";
inline constexpr const char* kMainThread = "com/wexmoor/engine/MainThread";
inline constexpr const char* kLog = "com/wexmoor/engine/Log";
inline constexpr const char* kMainActivity = "com/wexmoor/quillfen/Quillfen";
inline constexpr const char* kCommon = "com/core/WZCommon";
inline constexpr const char* kWebView = "com/core/webview/WZWebview";
inline constexpr const char* kBilling = "platform/util/billing/JNIGetBilling";
inline constexpr const char* kSocial = "platform/util/facebook/JNIGetFacebook";
inline constexpr const char* kSocialResults = "platform/util/facebook/JNIFBDelegate";
// Paths are matched letter for letter, so "vedio" has to stay as long as the Java package is
// spelled that way.
inline constexpr const char* kVideo = "platform/util/vedio/VideoPlayer";
inline constexpr const char* kNetwork = "platform/util/NetworkUtil";
inline constexpr const char* kPower = "platform/util/powersetting/PowerSetting";
inline constexpr const char* kInstallTracking = "it/partytrack/sdk/Track";
inline constexpr const char* kOfferWall = "com/tapjoy/TapjoyAndroid";
inline constexpr const char* kConversionTracking = "com/hasoffers/HasoffersAndroid";
inline constexpr const char* kAdvertising = "com/Inmobi/InmobiAndroid";

}  // namespace javaClass
