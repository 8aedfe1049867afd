// The in-app web popup on its own, against pages served on the loopback address: what it
// asks the request callback, what it shows, how it scrolls and follows links, and that a
// slow host never holds up a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <chrono>
#include <thread>

#include "engine/core/event_log.h"
#include "engine/web/null/null_web_popup.h"
#include "engine/web/page/page_popup.h"
#include "tests/support/loopback_server.h"

using namespace pvtest;
using engine::PopupRequest;

namespace {

// The popup covers x from 80 to 480 and y from 0 to 320. The touch tests rely on this: x = 30
// falls in the strip to its left, and the furthest scroll is the page height less 320.
constexpr engine::PopupRect kRect{80, 0, 400, 320};

// Records what the popup asks, in order, and answers through `answer`, which a test may replace.
// The callback holds a pointer to this object, so it must stay in place for as long as the popup
// may call it.
struct Asked {
  std::vector<PopupRequest> requests;
  // By default a new request (code 0) is allowed and a failed load is refused, so in these tests a
  // failure also closes the popup.
  std::function<bool(const PopupRequest&)> answer = [](const PopupRequest& r) { return r.errorCode == 0; };
  engine::PopupRequestCallback callback() {
    return [this](const PopupRequest& r) {
      requests.push_back(r);
      return answer(r);
    };
  }
};

/// A popup as a headless run has it: every load waited for at the frame that takes it.
std::unique_ptr<engine::PagePopup> headlessPopup(engine::EventLog& log) {
  engine::PagePopup::Config c;
  // With this set, a single update brings in the page and its pictures, which is why the tests
  // assert right after one call.
  c.waitForLoads = true;
  return std::make_unique<engine::PagePopup>(log, c);
}

// Matches one whole drawn word: "Finally here" has to be looked up as "Finally", and "line3" is
// not found in "line30".
bool shows(const engine::PopupView& v, const std::string& word) {
  return std::any_of(v.words.begin(), v.words.end(), [&](const engine::PopupWord& w) { return w.text == word; });
}

/// The first drawn word `word`, copied (a view is often a temporary).
std::optional<engine::PopupWord> wordOf(const engine::PopupView& v, const std::string& word) {
  for (const auto& w : v.words)
    if (w.text == word) return w;
  // Words scrolled out of the popup are missing from the view, so an empty result also serves the
  // tests as proof that a line is off screen.
  return std::nullopt;
}

// No move comes between the two touches, so the popup takes them as a tap and not as a drag.
void tapAt(engine::WebPopup& p, double x, double y) {
  p.takeTouch({engine::TouchPhase::Began, 1, x, y});
  p.takeTouch({engine::TouchPhase::Ended, 1, x, y});
}

std::vector<std::string> popupActions(const engine::EventLog& log) {
  std::vector<std::string> out;
  for (const auto& e : log.events())
    if (e["ev"] == "popup") out.push_back(e["action"].get<std::string>() + " " + e["url"].get<std::string>());
  return out;
}

/// The colour of the popup's picture at a content point, as 0xRRGGBB.
unsigned colourAt(const engine::OverlayPicture& pic, double x, double y) {
  // Scales points to pixels: in a picture at x = 80 that is 400 points and 800 pixels wide, x = 90
  // gives (90 - 80) * 800 / 400 = pixel 20. The point must lie inside the picture, because the
  // index is not checked. The mask below drops the top byte and leaves the colour.
  const int px = static_cast<int>((x - pic.x) * pic.pixelWidth / pic.width);
  const int py = static_cast<int>((y - pic.y) * pic.pixelHeight / pic.height);
  return pic.pixels[static_cast<std::size_t>(py) * pic.pixelWidth + px] & 0xffffffu;
}

}  // namespace

TEST(PagePopup, HandsEveryRequestToTheCallbackBeforeMakingIt) {
  LoopbackServer server;
  server.serve("/apps/list.asp", {200, "text/html", "<html><body><p>Apps</p><img src='pics/a.png' width=20 height=20>"
                                                    "<img src='/b.png' width=20 height=20></body></html>"});
  server.serve("/apps/pics/a.png", {200, "image/png", solidPng(20, 20, 255, 0, 0)});
  engine::EventLog log;
  auto popup = headlessPopup(log);
  Asked asked;
  const std::string url = "http://" + server.host() + "/apps/list.asp?game=x";
  popup->open(kRect, url, asked.callback());
  EXPECT_TRUE(asked.requests.empty());  // nothing asked before the first frame
  EXPECT_TRUE(server.requests().empty());
  popup->update(33);

  // The page comes first, then its pictures in the order they are written.
  ASSERT_EQ(asked.requests.size(), 3u);
  EXPECT_EQ(asked.requests[0].url, url);
  EXPECT_EQ(asked.requests[1].url, "pics/a.png");  // as the page wrote them
  EXPECT_EQ(asked.requests[2].url, "/b.png");
  for (const auto& r : asked.requests) EXPECT_EQ(r.errorCode, 0);
  // The callback saw the addresses as written, but the server sees them resolved against
  // /apps/list.asp: "pics/a.png" becomes /apps/pics/a.png, while "/b.png" starts from the root.
  const auto got = server.requests();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], "/apps/list.asp?game=x");
  // Counted rather than looked up by position, so the two pictures may reach the server in either
  // order.
  EXPECT_TRUE(std::count(got.begin(), got.end(), "/apps/pics/a.png") == 1);
  EXPECT_TRUE(std::count(got.begin(), got.end(), "/b.png") == 1);  // a missing picture: no harm

  const auto v = popup->view();
  EXPECT_EQ(v.pageUrl, url);
  EXPECT_TRUE(shows(v, "Apps"));
  // the red picture is drawn where the page put it, below the text
  ASSERT_NE(popup->picture(), nullptr);
  const auto apps = wordOf(v, "Apps");
  ASSERT_TRUE(apps.has_value());
  // The point 10 right of the word and 40 below its y has to land in the 20-point red square, so a
  // change to text size or paragraph spacing can fail this line without any fault in the picture.
  EXPECT_EQ(colourAt(*popup->picture(), apps->x + 10, apps->y + 40), 0xff0000u);
  EXPECT_EQ(popupActions(log).front(), "open " + url);
}

TEST(PagePopup, ARefusedRequestClosesThePopup) {
  LoopbackServer server;
  server.serve("/p", {200, "text/html", "<p>Hi <img src='x.png' width=5 height=5></p>"});
  struct Case {
    const char* refused;  // the request answered no
    std::size_t serverRequests;
  };
  // Refusing the page leaves the server untouched; refusing the picture comes after the page was
  // fetched, hence one request.
  for (const Case c : {Case{"page", 0}, Case{"x.png", 1}}) {
    SCOPED_TRACE(c.refused);
    engine::EventLog log;
    auto popup = headlessPopup(log);
    Asked asked;
    const std::string url = "http://" + server.host() + "/p";
    // "page" is swapped for the full address, which is known only once the server has its port.
    const std::string refused = std::string(c.refused) == "page" ? url : c.refused;
    asked.answer = [&](const PopupRequest& r) { return r.url != refused; };
    // Both cases share one server, so each counts only the requests added since this point.
    const std::size_t before = server.requests().size();
    popup->open(kRect, url, asked.callback());
    popup->update(33);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(popup->picture(), nullptr);
    EXPECT_EQ(server.requests().size() - before, c.serverRequests);
    const auto actions = popupActions(log);
    ASSERT_GE(actions.size(), 2u);
    EXPECT_EQ(actions.back(), "close " + url);
    // The last request must still be the refused one after another frame.
    popup->update(66);  // nothing more is asked once closed
    EXPECT_EQ(asked.requests.back().url, refused);
  }
}

TEST(PagePopup, AFailedLoadComesBackWithAnErrorCode) {
  LoopbackServer server;
  server.serve("/gone", {500, "text/html", "<p>broken server</p>"});
  struct Case {
    std::string url;
    int error;
  };
  const Case cases[] = {
      {"http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/apps/android.asp", 7},  // cannot connect
      {"http://" + server.host() + "/gone", 500},                                                      // HTTP status
      {"gopher://" + server.host() + "/x", 1},                                                         // not a web address
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    engine::EventLog log;
    auto popup = headlessPopup(log);
    Asked asked;
    popup->open(kRect, c.url, asked.callback());
    popup->update(33);
    // The same address is asked about twice: first with code 0 before the load, then with the
    // error once it failed. Even the gopher address, which cannot be loaded, gets its first
    // question.
    ASSERT_EQ(asked.requests.size(), 2u);
    EXPECT_EQ(asked.requests[1].url, c.url);
    EXPECT_EQ(asked.requests[1].errorCode, c.error);
    EXPECT_FALSE(asked.requests[1].errorMessage.empty());
    EXPECT_FALSE(popup->isOpen());  // the callback refused it
  }
}

TEST(PagePopup, ShowsBrokenHtmlMissingPicturesAndStrangeLinksAsFarAsItCan) {
  LoopbackServer server;
  // Tags are left open or closed out of order, and the pictures include a missing one, an ftp
  // address, inline data and one with no source. The server should see two requests, the page and
  // /nothere.png.
  server.serve("/odd", {200, "text/html",
                        "<html><body><div><p>Hello <b>bold <i>world</div></p><table><tr><td>cell"
                        "<img src='nothere.png' width=30 height=30><img src='ftp://x/y.png' width=30 height=30>"
                        "<img src='data:image/png;base64,AAAA'><img>"
                        "<p><a href='weird:thing'>odd</a> <a href='#top'>top</a> <a href=''>empty</a>"
                        "<p><a href='vantorXname/'>app</a> &amp; &unknown; &#x1F600; <font size=9>big"});
  engine::EventLog log;
  auto popup = headlessPopup(log);
  Asked asked;
  const std::string url = "http://" + server.host() + "/odd";
  popup->open(kRect, url, asked.callback());
  popup->update(33);
  ASSERT_TRUE(popup->isOpen());
  auto v = popup->view();
  for (const char* w : {"Hello", "bold", "world", "cell", "odd", "app", "big"}) EXPECT_TRUE(shows(v, w)) << w;
  // only the one picture on the web was fetched
  EXPECT_EQ(server.requests().size(), 2u);

  for (const char* link : {"odd", "top", "app"}) {
    SCOPED_TRACE(link);
    const auto w = wordOf(v, link);
    ASSERT_TRUE(w.has_value());
    tapAt(*popup, w->x + 3, w->y + 6);
    // The callback says yes to these links, yet the page must not change, so the view taken before
    // the loop still gives the right places for the later taps.
    popup->update(66);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->view().pageUrl, url);  // the page stays as it was
    EXPECT_TRUE(shows(popup->view(), "Hello"));
  }
  // Counted from the end, since each of the three taps adds one request after those for the page
  // and its pictures.
  EXPECT_EQ(asked.requests[asked.requests.size() - 3].url, "weird:thing");
  EXPECT_EQ(asked.requests[asked.requests.size() - 2].url, "#top");
  EXPECT_EQ(asked.requests.back().url, "vantorXname/");  // as written, unresolved
}

TEST(PagePopup, FollowsATappedLinkAndScrollsATallPageByDragging) {
  LoopbackServer server;
  std::string tall = "<html><body><p><a href='next.html?from=vantor'>onwards</a></p>";
  // Forty paragraphs make the page more than three times the popup's height (over 960 points),
  // leaving room for the 150-point drag and for a clear stop at the end.
  for (int i = 1; i <= 40; ++i) tall += "<p>line" + std::to_string(i) + "</p>";
  server.serve("/tall.html", {200, "text/html", tall + "</body></html>"});
  server.serve("/next.html", {200, "text/html", "<p>Second page</p>"});
  engine::EventLog log;
  auto popup = headlessPopup(log);
  Asked asked;
  popup->open(kRect, "http://" + server.host() + "/tall.html", asked.callback());
  popup->update(33);
  auto v = popup->view();
  EXPECT_GT(v.pageHeight, kRect.height * 3);
  EXPECT_EQ(v.scrollY, 0);
  // "line6" is low enough to stay in view after a 150-point scroll, so its position can be
  // compared before and after.
  ASSERT_NE(wordOf(v, "line6"), std::nullopt);
  const double line6 = wordOf(v, "line6")->y;
  EXPECT_EQ(wordOf(v, "line40"), std::nullopt);  // below the popup

  // drag up by 150 points: the page moves with the finger, and a drag is not a tap
  popup->takeTouch({engine::TouchPhase::Began, 1, 300, 250});
  // The two moves add up: 250 to 180 is 70 points and 180 to 100 is 80, 150 in all. The scroll is
  // checked with no update in between, so touches must take effect at once.
  popup->takeTouch({engine::TouchPhase::Moved, 1, 300, 180});
  popup->takeTouch({engine::TouchPhase::Moved, 1, 300, 100});
  popup->takeTouch({engine::TouchPhase::Ended, 1, 300, 100});
  v = popup->view();
  EXPECT_EQ(v.scrollY, 150);
  EXPECT_EQ(wordOf(v, "line1"), std::nullopt);  // gone above the top
  ASSERT_NE(wordOf(v, "line6"), std::nullopt);
  EXPECT_EQ(wordOf(v, "line6")->y, line6 - 150);

  // far past the end it stops at the bottom
  popup->takeTouch({engine::TouchPhase::Began, 1, 300, 300});
  // The finger leaves the popup and asks for 5300 points; the scroll must stop where the page's
  // last 320 points fill the popup.
  popup->takeTouch({engine::TouchPhase::Moved, 1, 300, -5000});
  popup->takeTouch({engine::TouchPhase::Ended, 1, 300, -5000});
  v = popup->view();
  EXPECT_EQ(v.scrollY, v.pageHeight - kRect.height);
  EXPECT_TRUE(shows(v, "line40"));

  // back to the top, then tap the link
  popup->takeTouch({engine::TouchPhase::Began, 1, 300, 10});
  popup->takeTouch({engine::TouchPhase::Moved, 1, 300, 9000});
  popup->takeTouch({engine::TouchPhase::Ended, 1, 300, 9000});
  v = popup->view();
  EXPECT_EQ(v.scrollY, 0);
  const auto link = wordOf(v, "onwards");
  ASSERT_TRUE(link.has_value());
  tapAt(*popup, link->x + 5, link->y + 6);
  // The tap itself asks the callback, before any update; the new page is loaded and shown by the
  // update that follows.
  EXPECT_EQ(asked.requests.back().url, "next.html?from=vantor");
  popup->update(66);
  v = popup->view();
  EXPECT_EQ(v.pageUrl, "http://" + server.host() + "/next.html?from=vantor");
  EXPECT_TRUE(shows(v, "Second"));
  EXPECT_FALSE(shows(v, "line3"));
  // The link is resolved against /tall.html and keeps its query.
  EXPECT_EQ(server.requests().back(), "/next.html?from=vantor");
}

TEST(PagePopup, TakesOnlyTheFingersThatGoDownInsideIt) {
  engine::EventLog log;
  auto popup = headlessPopup(log);
  EXPECT_FALSE(popup->takeTouch({engine::TouchPhase::Began, 1, 200, 100}));  // closed: nothing
  // An empty callback will do here: no update is run, so the page is never asked for.
  popup->open(kRect, "http://127.0.0.1:1/", {});
  EXPECT_FALSE(popup->takeTouch({engine::TouchPhase::Began, 1, 30, 160}));  // the strip on the left
  // Finger 1 went down outside, so it is not taken even when it moves inside; finger 2 below is
  // the reverse case. The finger's number decides, not where it is now.
  EXPECT_FALSE(popup->takeTouch({engine::TouchPhase::Moved, 1, 200, 160}));
  EXPECT_TRUE(popup->takeTouch({engine::TouchPhase::Began, 2, 200, 160}));
  EXPECT_TRUE(popup->takeTouch({engine::TouchPhase::Moved, 2, 20, 160}));  // its finger, wherever it goes
  EXPECT_TRUE(popup->takeTouch({engine::TouchPhase::Ended, 2, 20, 160}));
  EXPECT_FALSE(popup->takeTouch({engine::TouchPhase::Ended, 1, 200, 160}));
}

TEST(PagePopup, ASlowHostNeverHoldsUpAFrameOfTheWindow) {
  LoopbackServer server;
  server.serve("/slow", {200, "text/html", "<p>Finally here</p>", 1200});
  engine::EventLog log;
  engine::PagePopup popup(log, {});  // as in a window: no waiting
  Asked asked;
  popup.open(kRect, "http://" + server.host() + "/slow", asked.callback());
  using Clock = std::chrono::steady_clock;
  int framesWhileLoading = 0;
  double longestFrameMs = 0;
  const auto start = Clock::now();
  // An empty page address means the page has not arrived. The 20-second limit turns a load that
  // never ends into failed checks instead of a hang.
  while (popup.view().pageUrl.empty() && Clock::now() - start < std::chrono::seconds(20)) {
    const auto t0 = Clock::now();
    popup.update(framesWhileLoading * 33.3);
    // Times the update alone, leaving out the sleep below.
    longestFrameMs = std::max(longestFrameMs, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    if (popup.view().pageUrl.empty()) ++framesWhileLoading;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // the host took over a second; frames ran on all the while, none waiting for it
  EXPECT_GT(framesWhileLoading, 20);
  // Half of the host's 1200 ms delay: an update that waited for the answer would go well past it,
  // while a busy machine still has room.
  EXPECT_LT(longestFrameMs, 600);
  EXPECT_TRUE(shows(popup.view(), "Finally"));
  // A load that succeeds is not reported to the callback a second time.
  EXPECT_EQ(asked.requests.size(), 1u);
}

TEST(PagePopup, ClosingWhileAPageLoadsDropsIt) {
  LoopbackServer server;
  server.serve("/slow", {200, "text/html", "<p>late</p>", 400});
  engine::EventLog log;
  engine::PagePopup popup(log, {});
  Asked asked;
  popup.open(kRect, "http://" + server.host() + "/slow", asked.callback());
  // This update asks for the page and starts the load, so the close comes while the answer is
  // still on its way.
  popup.update(33);
  popup.close();
  // Longer than the server's 400 ms delay, so the answer has had time to come; the update after it
  // gives the popup its chance to deliver it wrongly.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  popup.update(66);
  EXPECT_FALSE(popup.isOpen());
  EXPECT_EQ(asked.requests.size(), 1u);  // the late answer reached no one
  EXPECT_EQ(popupActions(log).back(), "close http://" + server.host() + "/slow");
}

TEST(NullWebPopup, FailsItsPageAsWithoutAConnection) {
  engine::EventLog log;
  engine::NullWebPopup popup(log);
  Asked asked;
  popup.open(kRect, "http://www.example.com/", asked.callback());
  // There is a picture as soon as the popup opens, before any frame.
  EXPECT_NE(popup.picture(), nullptr);
  popup.update(33);
  ASSERT_EQ(asked.requests.size(), 1u);
  EXPECT_EQ(asked.requests[0].errorCode, 0);
  // The failure comes one frame after the question, and the default answer refuses it, which
  // closes the popup.
  popup.update(66);
  ASSERT_EQ(asked.requests.size(), 2u);
  EXPECT_EQ(asked.requests[1].errorCode, engine::NullWebPopup::kNoConnection);
  EXPECT_FALSE(popup.isOpen());
  const auto actions = popupActions(log);
  EXPECT_EQ(actions.front(), "open http://www.example.com/");
  EXPECT_EQ(actions.back(), "close http://www.example.com/");
}
