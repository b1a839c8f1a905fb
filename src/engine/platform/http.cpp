/*
 * Runs GET requests on one curl multi handle without blocking a frame. `Get` adds a `Transfer`,
 * `Advance` lets curl move them on and notes the results of those that ended, and `Poll`, called
 * in the engine's input phase, takes these off the list and completes their futures. `Wait` also
 * advances but completes nothing, so a result found there stays on its transfer until the next
 * `Poll`.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "engine/engine.h"

namespace engine {

struct Http::Transfer {
  Transfer(CURLM* multi, const std::string& url, HttpLimits limits) : multi(multi), limits(limits) {
    constexpr long kMostRedirects = 5;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // Curl reads a timeout of 0 as none at all, so at least 1 ms is set: 0.0004 seconds would
    // truncate to 0, while 5 becomes 5000.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.seconds * 1000)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a request waits for its name lookup, inside a frame.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // A handle that cannot be added gets its result at once, so the next `Poll` reports it like
    // other failures.
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) result = CURLE_FAILED_INIT;
  }

  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }

  /// Taking less than is offered ends the transfer.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // A body of exactly `bodyBytes` still fits; one byte more makes curl end with
    // `CURLE_WRITE_ERROR`, which `Response` words as too long.
    if (transfer.body.size() + count > transfer.limits.bodyBytes) return 0;
    transfer.body.append(bytes, count);
    return count;
  }

  HttpResponse Response() const {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    const auto failure = [&](std::string why) { return HttpResponse{static_cast<int>(status), {}, std::move(why)}; };
    if (result == CURLE_WRITE_ERROR) return failure("The reply is too long");
    if (result != CURLE_OK) return failure(curl_easy_strerror(*result));
    // Integer division accepts 200 to 299: 204 / 100 is 2, but 304 / 100 is 3.
    if (status / 100 != 2) return failure(fmt::format("The server answered with status {}", status));
    return {static_cast<int>(status), body};
  }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  HttpLimits limits;
  std::string body;
  std::optional<CURLcode> result;
  Future<HttpResponse> future;
};

Http::Http() : multi(curl_multi_init(), curl_multi_cleanup) { Engine::On(Phase::Input).Add(this, &Http::Poll); }

// `transfers` is declared after `multi` and so destroyed first, which lets each transfer leave the
// multi handle before that is cleaned up.
Http::~Http() = default;

Future<HttpResponse> Http::Get(const std::string& url, HttpLimits limits) {
  return transfers.emplace_back(std::make_unique<Transfer>(multi.get(), url, limits))->future;
}

void Http::Wait(float seconds) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + duration<double>(seconds);
  while (!transfers.empty() && !Advance()) {
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
    if (left <= 0) return;
    curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(left), nullptr);
  }
}

bool Http::Advance() {
  int count = 0;
  curl_multi_perform(multi.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
    for (const auto& transfer : transfers) {
      if (transfer->easy == message->easy_handle) transfer->result = message->data.result;
    }
  }
  return std::ranges::any_of(transfers, [](const auto& transfer) { return transfer->result.has_value(); });
}

void Http::Poll() {
  if (transfers.empty() || !Advance()) return;
  // Taken off the list first, since whoever is told may ask for more.
  std::vector<std::unique_ptr<Transfer>> ended;
  for (auto& transfer : transfers) {
    if (transfer->result) ended.push_back(std::move(transfer));
  }
  std::erase(transfers, nullptr);
  for (const auto& transfer : ended) transfer->future.Complete(transfer->Response());
}

}  // namespace engine
