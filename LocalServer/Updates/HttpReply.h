#pragma once

#include <map>
#include <string>
#include <string_view>

#include "LocalServer/Updates/HttpRequest.h"

namespace localserver {

/// One answer of the update server, which closes the connection after it.
struct HttpReply {
    using Files = std::map<std::string, std::string>;

    /// The answer to a request that has come whole. Its body may be a view of one of the files.
    static HttpReply to(const HttpRequest& request, const Files& files);
    /// An error without a body.
    static HttpReply ofStatus(int status);

    std::string_view body() const { return builtBody.empty() ? fileBytes : builtBody; }

    std::string head;
    std::string builtBody;       // the parts of several ranges
    std::string_view fileBytes;  // otherwise, what is sent of the file
};

}  // namespace localserver
