#include "Server/Member/HttpFormClient.h"

#include "Engine/Base/Log.h"
#include "Engine/Net/PercentEncoding.h"

namespace {

/// Replaces the letters of the alphabet that begins at `from` with those of the one that begins at `to`.
void changeCase(std::string* text, char from, char to) {
    if (!text) return;
    for (char& letter : *text) {
        if (letter >= from && letter <= from + ('z' - 'a')) letter = static_cast<char>(letter - from + to);
    }
}

}  // namespace

void HttpFormClient::clrParam() {
    form_.clear();
    paramCount_ = 0;
}

void HttpFormClient::appandParam(const std::string& name, const std::string& value) {
    if (paramCount_++ > 0) form_ += '&';
    form_ += name + '=' + engine::percentEncode(value);
}

void HttpFormClient::sendRequest(const std::string& tag) {
    if (!request_) return;
    request_->body = form_;
    request_->tag = tag;
    // Not set earlier: a request that is never sent would keep its holder alive for good.
    request_->onCompleted = [self = engine::Ref<HttpFormClient>(this)](const engine::HttpResponse& response) {
        self->onHttpRequestCompleted(&response);
    };
    engine::HttpClient::shared().send(request_);
}

void HttpFormClient::strToUpper(std::string* text) {
    changeCase(text, 'a', 'A');
}

void HttpFormClient::strToLower(std::string* text) {
    changeCase(text, 'A', 'a');
}

void HttpFormClient::address(engine::HttpRequest* request, const std::string& url, bool isGet) {
    if (!request) return;
    request->url = url;
    request->method = isGet ? engine::HttpRequest::Method::Get : engine::HttpRequest::Method::Post;
}

void HttpFormClient::logCompletion() {
    engine::logInfo("HttpRequestHelper::onHttpRequestCompleted !!");
}

void HttpFormClient::logFailure(const engine::HttpResponse& response) {
    engine::logWarning("response failed!");
    engine::logWarning("error :%s", response.error.c_str());
}
