/*
 * Drives the HTTP client against a loopback server that picks its reply by path. Get starts a
 * request with a time limit and a limit of 100 body bytes; Await then alternates a wait on the
 * client with an engine step until the answer is there. The paths cover a good reply, redirects
 * and several ways for a reply to go wrong, so the tests need no outside network.
 */
#include "engine/platform/http.h"

#include "engine/core/global.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing_support::LoopbackServer;

std::string Respond(const std::string& path) {
  if (path == "/hello") return LoopbackServer::Reply(200, "hello");
  if (path == "/moved") return LoopbackServer::Reply(302, "", "Location: /hello\r\n");
  if (path == "/circle") return LoopbackServer::Reply(302, "", "Location: /circle\r\n");
  if (path == "/ftp") return LoopbackServer::Reply(302, "", "Location: ftp://127.0.0.1:1/\r\n");
  // One byte over the limit of 100 that Get sets, the smallest body that is too long.
  if (path == "/long") return LoopbackServer::Reply(200, std::string(101, 'x'));
  // Promises 50 bytes and sends 4, so the transfer ends early.
  if (path == "/cut") return "HTTP/1.1 200 -\r\nContent-Length: 50\r\n\r\nhalf";
  return path == "/stall" ? "" : LoopbackServer::Reply(500, "sorry");
}

class HttpTest : public testing_support::EngineTest {
 protected:
  static Future<HttpResponse> Get(const std::string& url, float seconds = 60) {
    return Global<Http>().Get(url, {.seconds = seconds, .bodyBytes = 100});
  }

  HttpResponse Await(const Future<HttpResponse>& request) {
    // Holds for requests that fail at once too, such as one with an empty URL: the result may come
    // only on a later frame.
    EXPECT_FALSE(request.IsDone());
    while (!request.IsDone()) {
      Global<Http>().Wait(kFrame);
      Step();
    }
    return request.Result();
  }

  LoopbackServer server{Respond};
};

TEST_F(HttpTest, AnswersOnALaterFrameAndFollowsRedirects) {
  const HttpResponse response = Await(Get(server.Url("/moved")));
  EXPECT_TRUE(response.Succeeded());
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "hello");
}

TEST_F(HttpTest, EveryFailureEndsTheRequestWithItsReason) {
  const std::pair<std::string, std::string> cases[] = {
      {server.Url("/broken"), "500"},     {server.Url("/long"), "too long"},
      {server.Url("/cut"), "partial"},    {server.Url("/circle"), "redirects"},
      {server.Url("/ftp"), "protocol"},   {"file:///etc/hostname", "protocol"},
      {"http://127.0.0.1:1/", "connect"}, {"", "URL"}};
  for (const auto& [url, reason] : cases) {
    const HttpResponse response = Await(Get(url));
    EXPECT_THAT(response.error, HasSubstr(reason)) << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(HttpTest, AStalledServerHoldsUpNeitherFramesNorOtherRequestsNorTeardown) {
  // An hour cannot pass here, so this request is still open when the fixture is torn down.
  const auto stalled = Get(server.Url("/stall"), 3600);
  EXPECT_EQ(Await(Get(server.Url("/hello"))).body, "hello");
  EXPECT_THAT(Await(Get(server.Url("/stall"), 0.1f)).error, HasSubstr("Timeout"));
  EXPECT_FALSE(stalled.IsDone());
}

}  // namespace
}  // namespace engine
