/*
 * Lays out the version check, log-in and new-account bodies, where only the log-in reply adds
 * fields of its own, result and loginType, after the shared ones.
 */
#include "Server/Messages/LoginMessages.h"

#include "Engine/Base/Log.h"
#include "Server/Records/Wire.h"

void GM_VerErr::layoutFields(Wire& wire) {
    wire(serverState);
}

void GM_Login::layoutFields(Wire& wire) {
    wire(account, password, openIDtype, openID);
    if (isRequest) return;
    wire(result, loginType);
    if (wire.hasRead()) engine::logInfo("Login_type = %d", loginType);
}

void FIT_RequestNormalUserAct::layoutFields(Wire& wire) {
    wire(account, password, infoText1, infoText2, infoValue, playerData);
}
