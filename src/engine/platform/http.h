#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/future.h"

namespace engine {

struct HttpResponse {
  bool Succeeded() const { return error.empty(); }

  /// 0 when no server answered.
  int status = 0;
  std::string body;
  /// Why it failed, a status outside 200 to 299 included; empty on success.
  std::string error;
};

struct HttpLimits {
  /// Real seconds for the whole request.
  float seconds = 5;
  std::size_t bodyBytes = 1 << 20;
};

/// GET requests that never hold up a frame: `Global<Http>()`. It speaks http and https only, redirects included, and
/// checks certificates.
class Http : public Object {
 public:
  Http();
  ~Http() override;

  /// Completes at the start of a later frame, always, unless the engine ends first. Failures are not logged.
  Future<HttpResponse> Get(const std::string& url, HttpLimits limits = {});

  /// Blocks until a request has ended, or for `seconds`; not at all while none is open. A host whose frames take no
  /// real time calls this between them, or it would outrun every server.
  void Wait(float seconds);

 private:
  struct Transfer;
  /// Does what can be done without waiting, and says whether a request has ended.
  bool Advance();
  void Poll();

  std::shared_ptr<void> multi;
  std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace engine
