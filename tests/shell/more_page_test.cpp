// "more": the maker's page of its other apps in the in-app web popup, served by the test
// itself on the loopback address, with the back button and the note for a failed load.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>

#include "engine/web/web_popup.h"
#include "shell/app_link.h"
#include "tests/support/headless_game.h"
#include "tests/support/loopback_server.h"

using namespace pvtest;
using nlohmann::json;

namespace {

// Runs the game straight in the "more" scene and checks the web popup against pages served by the
// test, or against a closed port when the load has to fail. The served pages are set up first,
// then the host goes into the settings file, then the game starts, and running frames lets the
// request happen. Checks compare the server's request list, the popup's words and picture, the
// scene tree and the event log. One test calls the link parser directly, and the last one runs the
// real program as a separate process and reads its screenshot and event file.
const char* kOfflineText = "Oops! Cannot load the page.\nPlease make sure you have\na active data connection";

// Has to run before the game is built. The temporary stream closes with the statement, so the file
// is fully written on return.
void writeSettings(const std::string& dir, const std::string& makerHost) {
  std::ofstream(dir + "/settings.json") << json{{"makerHost", makerHost}}.dump();
}

// Skips the menu, which is why the popup's open event is expected at time 0.
engine::RunOptions startInMore() {
  engine::RunOptions o;
  o.startScene = "more";
  return o;
}

/// The game on the more-apps page, its maker's host set to `host`.
struct OnMorePage {
  // Declared before the game so that it is destroyed after it: the directory outlives the game
  // that uses it.
  TempDir dir;
  std::unique_ptr<HeadlessGame> game;
  explicit OnMorePage(const std::string& host) {
    // The order matters: the host must be on disk before the game is constructed.
    writeSettings(dir.path(), host);
    game = std::make_unique<HeadlessGame>(dir.path(), startInMore());
  }
  HeadlessGame& g() { return *game; }
  engine::WebPopup& popup() { return *game->engine().web; }
};

// Returns a null value if no node has the name, so callers check is_null before reading fields.
// The contains test comes first because reading an absent key of a const object is not allowed.
json named(const HeadlessGame& g, const std::string& name) {
  auto found = findNodes(g.dump(), [&](const json& n) { return n.contains("name") && n["name"] == name; });
  return found.empty() ? json() : found.front();
}

/// The first drawn word `word`, copied (a view is often a temporary).
std::optional<engine::PopupWord> wordOf(const engine::PopupView& v, const std::string& word) {
  for (const auto& w : v.words)
    if (w.text == word) return w;
  return std::nullopt;
}

// Popup events share one name in the log and differ by their action, such as open, request or
// close.
std::vector<json> popupEvents(const HeadlessGame& g, const std::string& action) {
  std::vector<json> out;
  for (const auto& e : g.eventsOf("popup"))
    if (e["action"] == action) out.push_back(e);
  return out;
}

// Both links are relative to the page under /apps/. The first starts with "vantor" and counts as
// an app link; the second has the word further in and is an ordinary page.
const std::string kMakerPage =
    "<html><head><title>Vexilor</title></head><body><h1>Our games</h1>"
    "<p><a href='vantorXname/'>Name</a> and <a href='about-vantor.html'>Story</a></p></body></html>";

}  // namespace

TEST(MorePage, ShowsTheMakersPageInThePopupBesideTheBackButton) {
  // Declared before the game so that it is still listening while the game is being torn down.
  LoopbackServer server;
  server.serve("/apps/android.asp", {200, "text/html", kMakerPage});
  OnMorePage page(server.host());
  HeadlessGame& g = page.g();
  EXPECT_EQ(g.sceneName(), "more");
  // A single frame is enough for the request, the answer and the first drawing of the page.
  g.runFrames(1);

  // the request reached the server with its path and query
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0], "/apps/android.asp?game=pimletvossik");
  const std::string url = "http://" + server.host() + "/apps/android.asp?game=pimletvossik";
  ASSERT_EQ(popupEvents(g, "open").size(), 1u);
  EXPECT_EQ(popupEvents(g, "open")[0]["url"], url);
  EXPECT_EQ(popupEvents(g, "open")[0]["t"], 0);

  // the popup sits at x 80, top 0, 400 x 320, above everything, showing the page
  const engine::OverlayPicture* pic = page.popup().picture();
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->x, 80);
  EXPECT_EQ(pic->y, 0);
  EXPECT_EQ(pic->width, 400);
  EXPECT_EQ(pic->height, 320);
  const auto v = page.popup().view();
  EXPECT_EQ(v.pageUrl, url);
  // Fatal, because the next line reads through the optional.
  ASSERT_NE(wordOf(v, "Our"), std::nullopt);
  // Word positions are screen positions, not offsets within the popup, so the text can't start
  // left of 80. That also lets other tests tap a word without converting.
  EXPECT_GE(wordOf(v, "Our")->x, 80);

  // beneath it: the back button in the strip, and the note, hidden
  const json back = named(g, "MoreBack");
  ASSERT_FALSE(back.is_null());
  EXPECT_EQ(back["image"], "IMAGES/back.png");
  EXPECT_EQ(back["sx"], 30);
  EXPECT_EQ(back["sy"], 160);
  EXPECT_EQ(back["width"], 50);
  EXPECT_EQ(back["height"], 50);
  const json note = named(g, "OfflineNote");
  ASSERT_FALSE(note.is_null());
  EXPECT_EQ(note["text"], kOfflineText);
  EXPECT_EQ(note["sx"], 240);
  EXPECT_EQ(note["sy"], 160);
  EXPECT_EQ(note["alpha"], 0);
  EXPECT_GT(note["height"].get<double>(), 3 * 14);  // three lines, one above the other
  EXPECT_LT(note["width"].get<double>(), 200);
  // The scene on show is the last child of the dumped tree.
  const json root = g.dump()["children"].back();
  EXPECT_EQ(root["children"][0]["type"], "rect");  // the background, first
  EXPECT_EQ(root["children"][0]["width"], 480);
  EXPECT_EQ(root["children"][0]["height"], 320);
}

TEST(MorePage, AnAppLinkOpensItsStoreListingOutsideAndLeavesThePage) {
  LoopbackServer server;
  server.serve("/apps/android.asp", {200, "text/html", kMakerPage});
  OnMorePage page(server.host());
  HeadlessGame& g = page.g();
  g.runFrames(1);
  // A copy taken before the tap, to prove afterwards that the page did not change.
  const auto before = page.popup().view();
  const auto name = wordOf(before, "Name");
  ASSERT_TRUE(name.has_value());
  // A few points in from the word's corner, so the tap lands on the link itself.
  g.tap(name->x + 4, name->y + 6);
  g.runFrames(2);

  const auto urls = g.eventsOf("url");
  ASSERT_EQ(urls.size(), 1u);
  // The app name is cut out of "vantorXname/", leaving "name". The address goes to the log as a
  // url event, meaning it is opened outside the popup.
  EXPECT_EQ(urls[0]["url"], "https://play.google.com/store/apps/details?id=com.vexilor.name");
  EXPECT_TRUE(page.popup().isOpen());
  const auto after = page.popup().view();
  EXPECT_EQ(after.pageUrl, before.pageUrl);
  // Equal sizes must hold before the loop indexes both lists.
  ASSERT_EQ(after.words.size(), before.words.size());
  for (std::size_t i = 0; i < after.words.size(); ++i) EXPECT_EQ(after.words[i].text, before.words[i].text);
  EXPECT_EQ(g.sceneName(), "more");
  // The emptiness check comes first because back() on an empty vector is undefined.
  EXPECT_TRUE(g.eventsOf("sound").empty() || g.eventsOf("sound").back()["file"] != "click.mp3");
}

TEST(MorePage, ALinkThatMerelyContainsVantorIsFollowedAndShown) {
  LoopbackServer server;
  server.serve("/apps/android.asp", {200, "text/html", kMakerPage});
  // Served beside the first page, since the relative link resolves against /apps/.
  server.serve("/apps/about-vantor.html", {200, "text/html", "<h2>How we began</h2>"});
  OnMorePage page(server.host());
  HeadlessGame& g = page.g();
  g.runFrames(1);
  const auto story = wordOf(page.popup().view(), "Story");
  ASSERT_TRUE(story.has_value());
  g.tap(story->x + 4, story->y + 6);
  g.runFrames(2);

  EXPECT_TRUE(g.eventsOf("url").empty());
  EXPECT_EQ(server.requests().back(), "/apps/about-vantor.html");
  const auto v = page.popup().view();
  EXPECT_EQ(v.pageUrl, "http://" + server.host() + "/apps/about-vantor.html");
  EXPECT_NE(wordOf(v, "began"), std::nullopt);
  // A word of the old page must be gone, which shows the page was replaced, not added to.
  EXPECT_EQ(wordOf(v, "Story"), std::nullopt);
}

TEST(MorePage, ATallPageScrollsByDraggingInThePopup) {
  LoopbackServer server;
  // Thirty paragraphs are taller than the 320-point popup, so the last one starts out of view and
  // is missing from the drawn words.
  std::string tall = "<body>";
  for (int i = 1; i <= 30; ++i) tall += "<p>game" + std::to_string(i) + "</p>";
  server.serve("/apps/android.asp", {200, "text/html", tall});
  OnMorePage page(server.host());
  HeadlessGame& g = page.g();
  g.runFrames(1);
  EXPECT_EQ(wordOf(page.popup().view(), "game30"), std::nullopt);
  // Measured before the drag, as the reference for the shift.
  const double y5 = wordOf(page.popup().view(), "game5")->y;
  g.down(1, 300, 300);
  // Two moves of 50 points upwards. The full 100 must arrive as scroll, with nothing lost at the
  // start of the drag, and the word moves up by the same 100.
  g.move(1, 300, 250);
  g.move(1, 300, 200);
  g.up(1, 300, 200);
  const auto v = page.popup().view();
  EXPECT_EQ(v.scrollY, 100);
  ASSERT_NE(wordOf(v, "game5"), std::nullopt);
  EXPECT_EQ(wordOf(v, "game5")->y, y5 - 100);
  EXPECT_EQ(g.sceneName(), "more");
}

TEST(MorePage, WithNothingListeningTheNoteFadesInAndBackStillLeads) {
  OnMorePage page("127.0.0.1:" + std::to_string(LoopbackServer::closedPort()));
  HeadlessGame& g = page.g();
  g.runFrames(1);
  // the page's request failed with an error code and was refused: the popup is gone
  std::vector<json> failed;
  // Request events without an error field are passed over; exactly one failure is expected, so the
  // load is not tried again.
  for (const auto& e : popupEvents(g, "request"))
    if (e.contains("error")) failed.push_back(e);
  ASSERT_EQ(failed.size(), 1u);
  // The moments below count from the failure, not from the start of the game.
  const double tf = failed[0]["t"].get<double>();
  EXPECT_FALSE(page.popup().isOpen());
  EXPECT_EQ(page.popup().picture(), nullptr);
  ASSERT_EQ(popupEvents(g, "close").size(), 1u);

  struct Moment {
    double at;
    double alpha;
  };
  // The note waits 500 ms and then fades in over 500 ms: still 0 at +490, full at +1000, and it
  // stays.
  for (const Moment m : {Moment{tf + 100, 0}, Moment{tf + 490, 0}, Moment{tf + 1000, 1}, Moment{tf + 1500, 1}}) {
    g.runUntil(m.at);
    EXPECT_DOUBLE_EQ(named(g, "OfflineNote")["alpha"].get<double>(), m.alpha) << "at " << m.at - tf;
  }
  // the fade runs evenly in between
  OnMorePage again("127.0.0.1:" + std::to_string(LoopbackServer::closedPort()));
  again.g().runUntil(tf + 750);
  // Halfway is (750 - 500) / 500 = 0.5; the tolerance of 0.07 is 35 ms of fade, room for the frame
  // steps.
  EXPECT_NEAR(named(again.g(), "OfflineNote")["alpha"].get<double>(), 0.5, 0.07);
}

TEST(MorePage, TheBackButtonIsDeafForHalfASecondThenReturnsToTheMenu) {
  struct Case {
    const char* how;
    bool pageServed;
  };
  for (const Case c : {Case{"offline", false}, Case{"page shown", true}}) {
    SCOPED_TRACE(c.how);
    LoopbackServer server;
    server.serve("/apps/android.asp", {200, "text/html", kMakerPage});
    // The server runs in both cases; offline, the game is simply pointed at a port where nothing
    // listens.
    OnMorePage page(c.pageServed ? server.host() : "127.0.0.1:" + std::to_string(LoopbackServer::closedPort()));
    HeadlessGame& g = page.g();
    g.runUntil(300);
    // Too early, so it must be dropped. Looking again at 480 shows that it was not merely delayed.
    g.tap(30, 160);
    g.runUntil(480);
    EXPECT_EQ(g.sceneName(), "more");
    // Reads the log afresh at each call and adds one for a click on channel 2, so music is not
    // counted.
    const auto clicks = [&] {
      int n = 0;
      for (const auto& s : g.eventsOf("sound")) n += s["file"] == "click.mp3" && s["channel"] == 2;
      return n;
    };
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(page.popup().isOpen(), c.pageServed);

    g.runUntil(520);
    g.tap(30, 160);
    EXPECT_EQ(clicks(), 1);
    // The popup closes with the tap itself, before the scene change has finished.
    EXPECT_FALSE(page.popup().isOpen());
    g.runUntil(g.now() + 1500);
    EXPECT_EQ(g.sceneName(), "mainmenu");
    EXPECT_FALSE(page.popup().isOpen());
    EXPECT_EQ(page.popup().picture(), nullptr);  // nothing left over the menu
    EXPECT_EQ(g.engine().scenes.leftoverReports(), 0);
    // Offline, the failed load closed the popup and the back button must not log a second close;
    // with a page shown, the back button's close is the one.
    EXPECT_EQ(popupEvents(g, "close").size(), 1u);
  }
}

TEST(MorePage, NoClickWhenSoundIsOff) {
  // Built by hand because OnMorePage would start the game before the sound setting could be
  // seeded.
  TempDir dir;
  seedBox(dir.path(), "scores", {{"SoundOn", false}});
  writeSettings(dir.path(), "127.0.0.1:" + std::to_string(LoopbackServer::closedPort()));
  HeadlessGame g(dir.path(), startInMore());
  g.runUntil(600);
  g.tap(30, 160);
  for (const auto& s : g.eventsOf("sound")) EXPECT_NE(s["file"], "click.mp3");
  g.runUntil(g.now() + 1500);
  // Reaching the menu proves the tap was taken; without this the silence above could just mean a
  // missed button.
  EXPECT_EQ(g.sceneName(), "mainmenu");
}

TEST(AppLink, NamesTheAppFromThe8thCharacterToTheLastButOne) {
  struct Case {
    const char* link;
    const char* package;  // nullptr: no app
  };
  // In "vantorXname/" characters 8 to 11 are "name"; the seventh may be any of the separators
  // tried here. "vantorX/" leaves nothing between and gives no app. The prefix must stand at the
  // very start and in lower case.
  const Case cases[] = {
      {"vantorXname/", "com.vexilor.name"},
      {"vantor:bouncer/", "com.vexilor.bouncer"},
      {"vantor-a-", "com.vexilor.a"},
      {"vantorX/", nullptr},  // no name between
      {"vantor", nullptr},
      {"xvantorXname/", nullptr},
      {"http://www.vexilor.com/vantorXname/", nullptr},
      {"Vantorxname/", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const auto got = pv::appPackageOfLink(c.link);
    if (c.package) {
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(*got, c.package);
    } else {
      EXPECT_FALSE(got.has_value());
    }
  }
}

TEST(MorePage, OpensFromTheCommandLineAndItsScreenshotShowsThePage) {
  LoopbackServer server;
  server.serve("/apps/android.asp",
               {200, "text/html", "<body style='background:#123456;color:#fff'><h1>Games</h1></body>"});
  TempDir dir;
  writeSettings(dir.path(), server.host());
  const std::string shot = dir.path() + "/more.png", events = dir.path() + "/events.jsonl";
  // The shot is taken at 600, after the page has had time to load, and the program then ends by
  // itself at 700.
  std::ofstream(dir.path() + "/s.script") << "at 600 shot " << shot << "\nat 700 quit\n";
  // The dummy drivers let the program run without a display or a sound device.
  const std::string cmd = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + gameBinary() + "' --headless --data-dir '" +
                          dir.path() + "' --start more --script '" + dir.path() + "/s.script' --events '" + events + "'";
  // The call waits for the program to exit, so the screenshot and the event file are complete when
  // they are read.
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(server.requests(), std::vector<std::string>{"/apps/android.asp?game=pimletvossik"});

  SDL_Surface* raw = IMG_Load(shot.c_str());
  ASSERT_NE(raw, nullptr);
  // Converted so that the bytes lie as red, green, blue, alpha whatever format the image was
  // loaded in; the pixel reader depends on that.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  auto rgb = [&](int x, int y) {
    // Rows are stepped by pitch, which can be larger than width times 4.
    const auto p = static_cast<const unsigned char*>(s->pixels) + y * s->pitch + x * 4;
    return (unsigned{p[0]} << 16) | (unsigned{p[1]} << 8) | p[2];
  };
  // Two points near the popup's lower corners, and one at x 75, just left of its edge at 80.
  EXPECT_EQ(rgb(470, 300), 0x123456u);  // the page, in the popup
  EXPECT_EQ(rgb(85, 310), 0x123456u);
  EXPECT_NE(rgb(75, 310), 0x123456u);  // the strip beside it
  SDL_FreeSurface(s);

  std::ifstream in(events);
  bool opened = false;
  for (std::string line; std::getline(in, line);) {
    // The file holds one JSON object per line.
    const json e = json::parse(line);
    if (e["ev"] == "popup" && e["action"] == "open")
      opened = e["url"] == "http://" + server.host() + "/apps/android.asp?game=pimletvossik";
  }
  EXPECT_TRUE(opened);
}
