/*
 * Sends requests to a small server on this machine and collects the responses. Completions arrive
 * through the scheduler, so nothing is delivered until a test ticks it, and the list of responses
 * needs no lock. Most failures come from the server or the URL, while the time limit is reached by
 * moving the engine's frozen clock.
 */
#include "Engine/Net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "Engine/Base/Clock.h"
#include "Engine/Base/Scheduler.h"
#include "Tests/Support/LoopbackHttpServer.h"

namespace engine {
namespace {

using Server = support::LoopbackHttpServer;

class HttpClientTest : public testing::Test {
protected:
    Ref<HttpRequest> requestFor(const std::string& url) {
        // Takes over the reference that the new request starts with, without adding one.
        auto request = Ref<HttpRequest>::adopt(new HttpRequest);
        request->url = url;
        request->onCompleted = [this](const HttpResponse& response) { responses.push_back(response); };
        return request;
    }

    void runUntilIdle() {
        // Real time, not the engine's clock, bounds the wait, so a request that hangs fails the
        // test instead of blocking it.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!client.isIdle() && std::chrono::steady_clock::now() < limit) {
            scheduler.tick(0);
            std::this_thread::yield();
        }
    }

    Server server;
    Scheduler scheduler;
    // Declared after the scheduler it refers to, and so destroyed before it.
    HttpClient client{scheduler};
    std::vector<HttpResponse> responses;
};

TEST_F(HttpClientTest, PostsItsBodyAndACompletionMaySendAgain) {
    server.handle(
        "/echo", [](const Server::Request& request) { return Server::Reply{request.method + request.body}; });
    server.handle("/moved", [](const Server::Request&) { return Server::Reply{"", 302, "/echo"}; });
    const auto post = requestFor(server.url("/echo"));
    post->method = HttpRequest::Method::Post;
    post->body = std::string("a=1\0b", 5);
    // The request holds this function and the function holds the request. Unless the client drops
    // the function after the call, the two keep each other alive, which the count at the end would
    // show.
    post->onCompleted = [this, post](const HttpResponse& response) {
        responses.push_back(response);
        client.send(requestFor(server.url("/moved")));
    };
    client.send(post);
    EXPECT_TRUE(responses.empty());
    runUntilIdle();

    ASSERT_EQ(responses.size(), 2U);
    EXPECT_TRUE(responses[0].succeeded && responses[1].succeeded);
    EXPECT_EQ(responses[0].body, "POST" + post->body);
    // Following the redirect drops the method and body of a post; this request was a plain GET
    // from the start.
    EXPECT_EQ(responses[1].body, "GET");
    // The responses refer to their requests, so they must go before the count is taken.
    responses.clear();
    EXPECT_EQ(post->referenceCount(), 1) << "neither the client nor the completion holds it any longer";
}

TEST_F(HttpClientTest, EveryFailureCompletesWithAReason) {
    server.serve("/broken", "1", 500);
    // An error status, no connection, a scheme other than HTTP and an empty address each have to
    // complete once.
    for (const std::string& url : {server.url("/broken"), Server::unreachableUrl(),
                                   std::string("file:///proc/version"), std::string()})
        client.send(requestFor(url));
    runUntilIdle();

    ASSERT_EQ(responses.size(), 4U);
    for (const auto& response : responses) {
        EXPECT_FALSE(response.succeeded) << response.request->url;
        EXPECT_NE(response.error, "") << response.request->url;
    }
}

TEST_F(HttpClientTest, GivesUpOnASilentServerAfterAMinute) {
    std::promise<void> release;
    server.handle("/slow", [released = release.get_future().share()](const Server::Request&) {
        released.wait();
        return Server::Reply{};
    });
    Clock::shared().freeze();
    client.send(requestFor(server.url("/slow")));

    Clock::shared().advance(59);
    // 59 seconds are within the limit; the two added below make 61.
    scheduler.tick(0);
    EXPECT_TRUE(responses.empty());
    Clock::shared().advance(2);
    scheduler.tick(0);
    // Lets the waiting handler return. It comes before the assertion, which would leave the test
    // early and skip it.
    release.set_value();
    Clock::shared().thaw();
    ASSERT_EQ(responses.size(), 1U);
    EXPECT_FALSE(responses[0].succeeded);
}

}  // namespace
}  // namespace engine
