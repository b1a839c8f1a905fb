/*
 * Serves HTTP over a loopback socket from one background thread, one request at a time. The
 * constructor binds and listens before it starts that thread, so a client can connect as soon as
 * it returns. The thread passes each path to the responder and sends what comes back, until the
 * destructor shuts the listener down.
 */
#include "support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <system_error>
#include <vector>

namespace testing_support {
namespace {

std::string ReadPath(int connection) {
  std::string request;
  // Stops at the blank line after the headers, so a request body stays unread. "GET /geo HTTP/1.1"
  // gives "/geo".
  for (char byte; !request.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1;) request += byte;
  std::string method, path;
  std::istringstream(request) >> method >> path;
  return path;
}

}  // namespace

std::string LoopbackServer::Reply(int status, const std::string& body, const std::string& headers) {
  return fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                     headers, body);
}

LoopbackServer::LoopbackServer(Responder responder) : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  setenv("no_proxy", "127.0.0.1", 1);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The port was left at zero, so the system picks a free one, and getsockname reads it back.
  if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size)) {
    throw std::system_error(errno, std::generic_category());
  }
  port = ntohs(address.sin_port);
  thread = std::thread(&LoopbackServer::Serve, this, std::move(responder));
}

LoopbackServer::~LoopbackServer() {
  // Makes the waiting accept fail, which ends the loop in Serve. The descriptor is closed only
  // after the join, when the thread no longer uses it.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

void LoopbackServer::Serve(const Responder& responder) {
  std::vector<int> connections;
  for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
    connections.push_back(connection);
    const std::string reply = responder(ReadPath(connection));
    // Counted before the reply goes out, so a client that has its reply finds its request in the
    // count.
    ++requests;
    // The connection stays open until the server is destroyed, so the client is left waiting and
    // sees no end of stream.
    if (reply.empty()) continue;
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    shutdown(connection, SHUT_WR);
  }
  for (const int connection : connections) close(connection);
}

}  // namespace testing_support
