/*
 * Declares a touch layer that is also the delegate for the member platform and for Facebook, so
 * the answers of both end up in one object.
 */
#pragma once

#include "Engine/Scene/Scene.h"
#include "Platform/Social/FBDelegate.h"
#include "Server/Member/ZandorMember.h"
#include "Toolkit/Scenes/HideCoverLayer.h"

/// For developers: registers the test account with the member platform at every touch, and logs the answers.
class TestLoginScene : public HideCoverLayer, public FBDelegate, public ZandorMemberDlg {
public:
    static engine::Scene* scene();

    TestLoginScene();

    // Returns true after sending, which claims the touch for this layer.
    bool onTouchBegan(const engine::Touch& touch) override;

    // Called through CrossFacebook, unlike the other answers, which come from member_.
    void loginSuccess() override;

    void ZandorMember_Rec_ZandorRegisterOK(const char* account, const char* password,
                                           const char* email) override;
    void ZandorMember_Rec_ZandorLoginOK(const char* account, const char* password, const char* email,
                                        long long value) override;
    void ZandorMember_Rec_FBLoginOK(const zqLib::ZQString& socialUserID, long long value) override;
    // The error answers have the same shape as the login ones, with the value telling more about
    // the outcome.
    void ZandorMember_Rec_ZandorRegisterError(const char* account, const char* password, const char* email,
                                              long long value) override;
    void ZandorMember_Rec_ZandorLoginError(const char* account, const char* password, const char* email,
                                           long long value) override;
    void ZandorMember_Rec_FBLoginError(const std::string& socialUserID, long long value) override;

private:
    // Created in the constructor's initializer list, so it exists before the first touch can use
    // it.
    zqLib::ZQPtr<ZandorMember> member_;
};
