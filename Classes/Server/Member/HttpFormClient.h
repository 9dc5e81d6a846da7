#pragma once

#include <string>

#include "Engine/Net/HttpClient.h"
#include "ZQLib/ZQPtr.h"

/// What the two web clients share: one request at a time, and the form that becomes its body.
///
/// A client stays alive until the reply to its request has come. Main thread only.
class HttpFormClient : public engine::Object {
public:
    void clrParam();
    /// Adds a field. The value is percent-encoded, so that it cannot add another.
    void appandParam(const std::string& name, const std::string& value);
    /// Adds text that is encoded already.
    void appandParam(const std::string& text) { form_ += text; }

    /// Sends the form with the held request, if there is one. The tag stays on this side.
    virtual void sendRequest(const std::string& tag);
    virtual void onHttpRequestCompleted(const engine::HttpResponse* response) = 0;

    /// Both change ASCII letters only, and ignore null.
    static void strToUpper(std::string* text);
    static void strToLower(std::string* text);

protected:
    static void address(engine::HttpRequest* request, const std::string& url, bool isGet);
    static void logCompletion();
    static void logFailure(const engine::HttpResponse& response);

    zqLib::ZQPtr<engine::HttpRequest> request_;

private:
    std::string form_;
    int paramCount_ = 0;
};
