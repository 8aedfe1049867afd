/*
 * Runs HTTP transfers on one worker thread around a curl multi handle. A start queues a Transfer
 * under the mutex and wakes the worker, which gives it an easy handle, drives it and moves the
 * answer into finished_ for takeFinished. The easy handles and the active list belong to the
 * worker alone, while the queue, the results, the in-flight count and the generation are shared
 * under m_. Cancelling raises the generation, by which the worker recognises transfers that no
 * longer count.
 */
#include "engine/web/page/fetcher.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

struct Fetcher::Transfer {
  int id = 0;
  unsigned generation = 0;
  std::string url;
  std::string body;
  long maxBytes = 0;
  bool tooBig = false;
  char error[CURL_ERROR_SIZE] = {};
  CURL* easy = nullptr;
};

namespace {

size_t takeBytes(char* data, size_t size, size_t n, void* user) {
  auto* t = static_cast<Fetcher::Transfer*>(user);
  const size_t bytes = size * n;
  // A body of exactly maxBytes still passes. Beyond that curl itself would report a mere write
  // error, so tooBig is what lets run answer CURLE_FILESIZE_EXCEEDED instead.
  if (static_cast<long>(t->body.size() + bytes) > t->maxBytes) {
    t->tooBig = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, bytes);
  return bytes;
}

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* asMulti(void* p) { return static_cast<CURLM*>(p); }

}  // namespace

Fetcher::Fetcher(Limits limits) : limits_(limits) {
  initCurlOnce();
  multi_ = curl_multi_init();
  worker_ = std::thread([this] { run(); });
}

Fetcher::~Fetcher() {
  {
    std::lock_guard<std::mutex> lock(m_);
    stop_ = true;
  }
  // Without the wake-up the worker could sleep in its poll for up to a second before it sees
  // stop_. The join must come before the multi handle is cleaned up, as the worker uses it to the
  // end.
  curl_multi_wakeup(asMulti(multi_));
  worker_.join();
  for (Transfer* t : toStart_) delete t;
  curl_multi_cleanup(asMulti(multi_));
}

int Fetcher::start(const std::string& url) {
  auto t = std::make_unique<Transfer>();
  t->url = url;
  t->maxBytes = limits_.maxBytes;
  int id;
  {
    std::lock_guard<std::mutex> lock(m_);
    id = nextId_++;
    t->id = id;
    t->generation = generation_;
    toStart_.push_back(t.release());
    ++inFlight_;
  }
  curl_multi_wakeup(asMulti(multi_));
  return id;
}

void Fetcher::cancelAll() {
  {
    std::lock_guard<std::mutex> lock(m_);
    // Transfers already with the worker cannot be deleted from this thread, so they are outdated
    // by number: one stamped 0 no longer matches once this becomes 1.
    ++generation_;
    for (Transfer* t : toStart_) delete t;
    toStart_.clear();
    finished_.clear();
    inFlight_ = 0;
  }
  cv_.notify_all();
  curl_multi_wakeup(asMulti(multi_));
}

std::vector<FetchResult> Fetcher::takeFinished() {
  std::lock_guard<std::mutex> lock(m_);
  std::vector<FetchResult> out;
  out.swap(finished_);
  return out;
}

void Fetcher::waitUntilIdle() {
  std::unique_lock<std::mutex> lock(m_);
  cv_.wait(lock, [this] { return inFlight_ == 0; });
}

bool Fetcher::idle() const {
  std::lock_guard<std::mutex> lock(m_);
  return inFlight_ == 0;
}

void Fetcher::run() {
  CURLM* multi = asMulti(multi_);
  std::vector<Transfer*> active;
  auto drop = [&](Transfer* t) {
    curl_multi_remove_handle(multi, t->easy);
    curl_easy_cleanup(t->easy);
    delete t;
  };
  for (;;) {
    std::vector<Transfer*> fresh;
    unsigned generation;
    {
      std::lock_guard<std::mutex> lock(m_);
      if (stop_) break;
      fresh.swap(toStart_);
      generation = generation_;
    }
    // Transfers of an older generation were cancelled: stop them now.
    for (auto it = active.begin(); it != active.end();) {
      if ((*it)->generation != generation) {
        drop(*it);
        it = active.erase(it);
      } else {
        ++it;
      }
    }
    for (Transfer* t : fresh) {
      CURL* e = curl_easy_init();
      t->easy = e;
      curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
      curl_easy_setopt(e, CURLOPT_PRIVATE, t);
      curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, takeBytes);
      curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
      curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
      curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
      curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
      // Keeps curl from using signals for its timeouts, which would affect the whole process from
      // this thread.
      curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
      curl_easy_setopt(e, CURLOPT_USERAGENT, "Mozilla/5.0 (in-app page)");
      curl_multi_add_handle(multi, e);
      active.push_back(t);
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
      FetchResult r;
      r.id = t->id;
      r.url = t->url;
      r.curlCode = t->tooBig ? CURLE_FILESIZE_EXCEEDED : static_cast<int>(msg->data.result);
      curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &r.status);
      char* s = nullptr;
      if (curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &s) == CURLE_OK && s) r.finalUrl = s;
      s = nullptr;
      if (curl_easy_getinfo(t->easy, CURLINFO_CONTENT_TYPE, &s) == CURLE_OK && s) r.contentType = s;
      r.error = r.curlCode == 0 ? "" : (t->error[0] ? t->error : curl_easy_strerror(static_cast<CURLcode>(r.curlCode)));
      r.body = std::move(t->body);
      const unsigned gen = t->generation;
      for (auto it = active.begin(); it != active.end(); ++it)
        if (*it == t) {
          active.erase(it);
          break;
        }
      // Everything needed is copied out by now: the easy handle owns the strings curl returned,
      // and the Transfer holds the error text.
      drop(t);
      {
        std::lock_guard<std::mutex> lock(m_);
        // Compared again because cancelAll may have run since the top of the loop. It has already
        // set inFlight_ to zero, so subtracting for an outdated transfer would make the count
        // negative and leave waitUntilIdle waiting.
        if (gen == generation_) {
          finished_.push_back(std::move(r));
          --inFlight_;
        }
      }
      cv_.notify_all();
    }
    // Sleeps until a socket is ready, a curl timer is due or another method wakes it; one second
    // is the longest wait.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  for (Transfer* t : active) drop(t);
}

}  // namespace engine
