#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace testing_support {

/// An HTTP server on this machine, on a thread of its own.
class LoopbackServer {
 public:
  /// Gives the raw reply for a path such as "/geo". An empty one leaves the request unanswered for good.
  using Responder = std::function<std::string(const std::string& path)>;

  /// `headers` are whole lines.
  static std::string Reply(int status, const std::string& body, const std::string& headers = {});

  explicit LoopbackServer(Responder responder);
  ~LoopbackServer();

  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port) + path; }
  int Requests() const { return requests; }

 private:
  void Serve(const Responder& responder);

  int listener;
  int port = 0;
  std::atomic<int> requests = 0;
  std::thread thread;
};

}  // namespace testing_support
