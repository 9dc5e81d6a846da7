#pragma once

#include "Server/Member/HttpFormClient.h"

/// A web client for any form, whose owner polls for the reply. A request that fails never becomes ready.
class HttpRequestHelper : public HttpFormClient {
public:
    HttpRequestHelper() { init(); }

    /// Begins a new request with an empty form.
    void init();
    void setURL(const std::string& url, bool isGet) { address(request_, url, isGet); }
    void sendRequest(const std::string& tag) override;
    void releaseConnect();

    bool isResponseOK() const { return isResponseOK_; }
    std::string getResponseStr() const { return response_; }
    engine::HttpRequest* getRequest() const { return request_; }
    /// Null without a request.
    const char* getRequestData() const { return request_ ? request_->body.c_str() : nullptr; }
    /// Null until the reply has come.
    const char* getTag() const { return request_ && isResponseOK_ ? request_->tag.c_str() : nullptr; }

    /// In upper-case hexadecimal digits.
    static std::string getMD5_String(const std::string& text);

    void onHttpRequestCompleted(const engine::HttpResponse* response) override;

private:
    std::string response_;
    bool isResponseOK_ = false;
};
