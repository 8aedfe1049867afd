#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// The answer to one fetch. `curlCode` is libcurl's result (0: the server answered);
/// `status` the HTTP status of that answer.
struct FetchResult {
  int id = 0;
  std::string url;
  std::string finalUrl;  // after redirects
  int curlCode = 0;
  long status = 0;
  std::string contentType;
  std::string body;
  std::string error;
};

/// Fetches HTTP and HTTPS addresses with libcurl on a worker thread of its own, so that
/// no transfer ever blocks the caller. Each fetch has a connect and a total timeout and a
/// size limit. The methods are called from one thread (the game's).
class Fetcher {
 public:
  struct Limits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    long maxBytes = 8L << 20;
  };
  explicit Fetcher(Limits limits);
  ~Fetcher();
  Fetcher(const Fetcher&) = delete;
  Fetcher& operator=(const Fetcher&) = delete;

  /// Starts fetching an absolute http or https URL; returns its id.
  int start(const std::string& url);
  /// Drops every fetch under way: their results never arrive.
  void cancelAll();
  /// The fetches finished since the last call, in the order they finished.
  std::vector<FetchResult> takeFinished();
  /// Blocks until every fetch started so far has finished (each is bounded by its timeout).
  void waitUntilIdle();
  bool idle() const;

 /// One transfer under way (the worker's own).
  struct Transfer;

 private:
  void run();

  Limits limits_;
  void* multi_ = nullptr;  // CURLM*
  mutable std::mutex m_;
  std::condition_variable cv_;
  std::vector<Transfer*> toStart_;
  std::vector<FetchResult> finished_;
  int inFlight_ = 0;
  unsigned generation_ = 0;
  bool stop_ = false;
  int nextId_ = 1;
  std::thread worker_;
};

}  // namespace engine
