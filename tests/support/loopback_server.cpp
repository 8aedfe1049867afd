/*
 * Answers HTTP requests on a worker thread while the test runs on its own. The constructor binds
 * and listens before it starts the thread, so the port is known and clients can connect as soon as
 * it returns. The worker then accepts, answers and closes one connection at a time. The answer
 * table and the request log are shared between the threads under m_, and the destructor stops and
 * joins the worker before closing the listening socket.
 */
#include "tests/support/loopback_server.h"

#include <SDL.h>
#include <SDL_image.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace pvtest {

namespace {

// Port and address go in network byte order. Port 0 lets the system pick a free port, which
// boundPort then reads back.
sockaddr_in loopback(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

int boundPort(int fd) {
  sockaddr_in a{};
  socklen_t len = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  return ntohs(a.sin_port);
}

const char* reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

LoopbackServer::LoopbackServer() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  int one = 1;
  setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a = loopback(0);
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listenFd_, 16) != 0)
    throw std::runtime_error("cannot listen on the loopback address");
  port_ = boundPort(listenFd_);
  worker_ = std::thread([this] { run(); });
}

// Joining before the close keeps the worker from polling a descriptor that is already gone.
LoopbackServer::~LoopbackServer() {
  stop_ = true;
  worker_.join();
  ::close(listenFd_);
}

void LoopbackServer::serve(const std::string& path, Answer answer) {
  std::lock_guard<std::mutex> lock(m_);
  answers_[path] = std::move(answer);
}

// Returns a copy, so the caller can go through it while the worker adds more.
std::vector<std::string> LoopbackServer::requests() const {
  std::lock_guard<std::mutex> lock(m_);
  return requests_;
}

// Binds without ever listening, then lets the port go, so a connection attempt finds nobody there.
int LoopbackServer::closedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = loopback(0);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  const int port = boundPort(fd);
  ::close(fd);
  return port;
}

void LoopbackServer::run() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    // The 20 ms limit lets an idle worker notice stop_ soon; a timeout just goes round again.
    if (::poll(&p, 1, 20) <= 0) continue;
    const int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    answer(fd);
    ::close(fd);
  }
}

void LoopbackServer::answer(int fd) {
  std::string in;
  char buf[4096];
  // The headers may arrive in pieces, so the whole text so far is searched for the blank line that
  // ends them.
  while (in.find("\r\n\r\n") == std::string::npos && in.size() < 65536) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) return;
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return;
    in.append(buf, static_cast<std::size_t>(n));
  }
  // "GET /path?query HTTP/1.1"
  const std::size_t sp1 = in.find(' '), sp2 = in.find(' ', sp1 + 1);
  if (sp1 == std::string::npos || sp2 == std::string::npos) return;
  // "GET /a?x=1 HTTP/1.1" has spaces at 3 and 10, giving the target "/a?x=1" and the path "/a".
  // Without a query the path is the whole target.
  const std::string target = in.substr(sp1 + 1, sp2 - sp1 - 1);
  const std::string path = target.substr(0, target.find('?'));
  Answer a;
  {
    // The answer is copied out so that the delay and the sending happen without the lock. The
    // request is logged before the delay, so a test can see it while the client still waits.
    std::lock_guard<std::mutex> lock(m_);
    requests_.push_back(target);
    auto it = answers_.find(path);
    if (it != answers_.end()) {
      a = it->second;
    } else {
      a.status = 404;
      a.body = "<html><body><h1>Not here</h1></body></html>";
    }
  }
  // Sleeps in short slices so that a long delay does not hold up the destructor.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(a.delayMs);
  while (!stop_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::string out = "HTTP/1.1 " + std::to_string(a.status) + " " + reason(a.status) + "\r\nContent-Type: " +
                    a.contentType + "\r\nContent-Length: " + std::to_string(a.body.size()) +
                    "\r\nConnection: close\r\n\r\n" + a.body;
  std::size_t sent = 0;
  while (sent < out.size()) {
    // Without MSG_NOSIGNAL a client that hung up could kill the test program with SIGPIPE. One
    // call may send only part, hence the loop.
    const ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

std::string solidPng(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
  std::string out;
  char path[] = "/tmp/pv-png-XXXXXX";
  // mkstemp fills in the X's in place, so the path must be a writable array. Only the name is
  // needed afterwards, for saving and reading back.
  const int fd = ::mkstemp(path);
  ::close(fd);
  IMG_SavePNG(s, path);
  SDL_FreeSurface(s);
  if (FILE* f = std::fopen(path, "rb")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
  }
  ::unlink(path);
  return out;
}

}  // namespace pvtest
