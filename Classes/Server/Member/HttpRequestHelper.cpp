#include "Server/Member/HttpRequestHelper.h"

#include "ZQLib/JavaMD5.h"

void HttpRequestHelper::init() {
    request_ = zqLib::NEW<engine::HttpRequest>();
    clrParam();
    isResponseOK_ = false;
}

void HttpRequestHelper::sendRequest(const std::string& tag) {
    HttpFormClient::sendRequest(tag);
    isResponseOK_ = false;
}

void HttpRequestHelper::releaseConnect() {
    request_.reset();
    isResponseOK_ = false;
}

std::string HttpRequestHelper::getMD5_String(const std::string& text) {
    return JavaMD5::EncryptMD5str(text);
}

void HttpRequestHelper::onHttpRequestCompleted(const engine::HttpResponse* response) {
    if (response && !response->succeeded) {
        logFailure(*response);
        return;
    }
    isResponseOK_ = true;
    if (!response) return;
    response_ = response->body;
    logCompletion();
}
