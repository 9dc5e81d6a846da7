#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Base/Object.h"

/// The keys and values in the query of a web address, as they are written there. The first of a key wins, and
/// a key without a value is its own value.
class HttpParamGetter : public engine::Object {
public:
    explicit HttpParamGetter(const std::string& address);

    /// "" for a key that is absent.
    std::string getStringByKey(const std::string& key) const;

    /// Cuts at any of the delimiters, and leaves out the empty parts.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiters);

private:
    static std::string splitOutParamStr(const std::string& address);
    void splitValueKeyByParamStr(const std::string& parameters);

    std::map<std::string, std::string> values_;
};
