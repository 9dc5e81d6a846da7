/*
 * Covers the small helpers that need no Java: the Base64 codec, the reading of a value from an
 * address, and the fetching of a page's text. Fetches run against servers on this machine, and
 * their failures all give an empty text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <optional>
#include <string>

#include "Platform/CBased64.h"
#include "Platform/GetIP.h"
#include "Platform/HttpParamGetter.h"
#include "Tests/Support/LoopbackHttpServer.h"
#include "Tests/Support/TemporaryFolder.h"

using support::LoopbackHttpServer;

namespace {

/// Gives a variable of the environment, which serves the whole process, its value again when it ends.
class KeptVariable {
public:
    // Keeps the pointer to the name, so the name must outlive this object; the literals used here
    // do.
    explicit KeptVariable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) value_ = value;
    }
    // A copy would restore the variable a second time, at the end of its own life.
    KeptVariable(const KeptVariable&) = delete;
    KeptVariable& operator=(const KeptVariable&) = delete;
    ~KeptVariable() {
        if (value_)
            setenv(name_, value_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    // Empty means that the variable was not set, which differs from being set to an empty text;
    // the destructor restores either state.
    std::optional<std::string> value_;
};

TEST(Base64Codec, EncodesWithPaddingAndDecodesUpToTheFirstStranger) {
    // The last case reaches both special symbols: its 24 bits split into 62, 63, 63, 62, written
    // as "+//+".
    const std::pair<std::string, std::string> codes[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : codes) {
        EXPECT_EQ(CBased64::encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), text);
        EXPECT_EQ(CBased64::decode(text), bytes);
    }
    // What was complete before the stranger is kept. In "Zm9vY" the last letter brings only 6
    // bits, too few for a byte; in "Zm9vYm!" two letters bring 12, enough for "b".
    const std::pair<std::string, std::string> partial[] = {
        {"Zg==Zm8=", "f"}, {"Zm9v\nYmFy", "foo"}, {"Zm9vY", "foo"}, {"Zm9vYm!", "foob"}, {"*", ""}};
    for (const auto& [text, bytes] : partial)
        EXPECT_EQ(CBased64::decode(text), bytes) << text;
}

TEST(AddressQuery, GivesTheFirstValueOfAKey) {
    // The results fit one rule: the value is the last piece between equals signs that is not
    // empty. So "k=1=3" gives 3, "k=1?k=2" gives 2, and "k=" gives the key itself.
    const struct {
        const char *address, *value;
    } cases[] = {{"http://h/p?a=1&k=2", "2"},
                 {"http://h/p?a=1", ""},
                 {"h?k=1&k=2", "1"},
                 {"h?k=", "k"},
                 {"h?k=1=3", "3"},
                 {"h?k=1?k=2", "2"},
                 {"&&=&k=4&", "4"},
                 {"?", ""}};
    for (const auto& [address, value] : cases)
        EXPECT_EQ(HttpParamGetter(address).getStringByKey("k"), value) << address;
}

TEST(AddressFetch, GivesTheBodyButNeverAnErrorPage) {
    LoopbackHttpServer server;
    server.serve("/ip", "127.0.0.1:9000,1,0");
    server.serve("/broken", "<html>Sorry</html>", 503);
    EXPECT_EQ(GetIP::get(server.url("/ip"), GetIP::kNoTimeout), "127.0.0.1:9000,1,0");
    EXPECT_EQ(GetIP::get(server.url("/broken"), GetIP::kNoTimeout), "");
    EXPECT_EQ(GetIP::get(LoopbackHttpServer::unreachableUrl(), GetIP::kNoTimeout), "");
}

TEST(AddressFetch, UsesTheUsersProxyForAllButThisMachine) {
    // Restored when the test ends, even if an assertion fails, as later tests share the
    // environment.
    const KeptVariable proxy{"http_proxy"}, exceptions{"no_proxy"};
    LoopbackHttpServer server;
    LoopbackHttpServer proxyServer;
    server.serve("/ip", "direct");
    setenv("http_proxy", proxyServer.url("").c_str(), 1);
    // Whatever the user has listed, this machine must be reached directly. The proxy has no answer
    // for the address, so "direct" proves the way taken.
    for (const char* usersOwnList : {"", "intranet.invalid", "*"}) {
        setenv("no_proxy", usersOwnList, 1);
        EXPECT_EQ(GetIP::get(server.url("/ip"), GetIP::kNoTimeout), "direct") << usersOwnList;
    }

    // The loop ends with "*", which exempts every host and would bypass the proxy here.
    setenv("no_proxy", "intranet.invalid", 1);
    // A proxy receives the full address in the request, hence the unusual path. The host name
    // cannot be resolved, so only the proxy can have answered.
    proxyServer.serve("http://updates.invalid/ip", "proxied");
    EXPECT_EQ(GetIP::get("http://updates.invalid/ip", GetIP::kNoTimeout), "proxied");
}

TEST(AddressFetch, ReadsNoLocalFile) {
    const support::TemporaryFolder folder;
    // The file exists and has content, so an empty result means that the scheme was refused.
    EXPECT_EQ(GetIP::get("file://" + folder.write("ip", "private"), GetIP::kNoTimeout), "");
}

TEST(AddressFetch, GivesUpOnASilentServer) {
    std::promise<void> done;
    LoopbackHttpServer server;
    server.handle("/ip", [over = done.get_future().share()](const auto&) {
        over.wait();
        return LoopbackHttpServer::Reply{"late"};
    });
    EXPECT_EQ(GetIP::get(server.url("/ip"), 1), "");
    // Lets the waiting handler return before the server is destroyed at the end of the scope.
    done.set_value();
}

}  // namespace
