#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pvtest {

/// A tiny HTTP server on 127.0.0.1 for the web popup's tests: it answers GET requests
/// from a table of paths (the query is not part of the path), one connection at a time,
/// and remembers every request target it was asked for. Anything not in the table is a
/// 404 page.
class LoopbackServer {
 public:
  struct Answer {
    int status = 200;
    std::string contentType = "text/html; charset=utf-8";
    std::string body;
    int delayMs = 0;  // waits before answering
  };

  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void serve(const std::string& path, Answer answer);
  int port() const { return port_; }
  /// "127.0.0.1:PORT"
  std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
  /// The request targets (path and query) asked for so far, in order.
  std::vector<std::string> requests() const;

  /// A loopback port that nothing listens on.
  static int closedPort();

 private:
  void run();
  void answer(int fd);

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex m_;
  std::map<std::string, Answer> answers_;
  std::vector<std::string> requests_;
  std::thread worker_;
};

/// PNG bytes of a w x h picture filled with one colour.
std::string solidPng(int w, int h, unsigned char r, unsigned char g, unsigned char b);

}  // namespace pvtest
