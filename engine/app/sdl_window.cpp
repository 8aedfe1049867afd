/*
 * Shows the engine in an SDL window and feeds it the user's input. open() builds the parts in
 * order, as the painters need the SDL renderer and that needs the window. After that, pollEvents()
 * queues mouse and finger events in content points, and present() draws the stage, lays the web
 * picture over it when there is one, and waits until the frame is due. The engine is held by
 * reference, so it must outlive the use of the window.
 */
#include "engine/app/sdl_window.h"

#include <SDL.h>

#include <cstdio>

#include "engine/app/engine.h"
#include "engine/audio/sdl_mixer_output.h"
#include "engine/device/sdl_device_output.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"

namespace engine {

struct SdlWindow::Impl {
  Engine& engine;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<OverlayPainter> overlay;
  std::unique_ptr<SdlDeviceOutput> deviceOut;
  // Maps SDL's finger IDs to the engine's while a finger is down; the engine's start at 1 because
  // the mouse is finger 0.
  std::map<SDL_FingerID, int> fingers;
  int nextFinger = 1;
  bool mouseDown = false;
  // The pacing origin: this tick count belongs to startFrame, so the two must be reset together.
  Uint64 startTicks = 0;
  long long startFrame = 0;

  explicit Impl(Engine& e) : engine(e) {}
  // The painters were made with the SDL renderer, so they go before it, and the window goes last.
  // The null checks cover an open() that gave up half way.
  ~Impl() {
    renderer.reset();
    overlay.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (window) SDL_DestroyWindow(window);
  }

  // Works in window units, as mouse events do, not in output pixels, which differ on high-density
  // screens. Each axis scales by itself: in a 960 x 640 window, (480, 320) becomes (240, 160).
  void toContent(double wx, double wy, double& cx, double& cy) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window, &w, &h);
    cx = wx * kContentWidth / w;
    cy = wy * kContentHeight / h;
  }
};

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlWindow::~SdlWindow() = default;

std::unique_ptr<SdlWindow> SdlWindow::open(Engine& engine, int scale, const GameIdentity& game) {
  const char* name = game.program.c_str();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "%s: cannot open a window (%s); try --headless\n", name, SDL_GetError());
    return nullptr;
  }
  auto impl = std::make_unique<Impl>(engine);
  impl->window = SDL_CreateWindow(game.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(kContentWidth) * scale, static_cast<int>(kContentHeight) * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl->window) {
    std::fprintf(stderr, "%s: cannot open a window (%s); try --headless\n", name, SDL_GetError());
    return nullptr;
  }
  impl->sdlRenderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Falls back to software drawing; present() keeps its own time, so pacing does not depend on
  // vsync.
  if (!impl->sdlRenderer) impl->sdlRenderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl->sdlRenderer) {
    std::fprintf(stderr, "%s: cannot draw in the window (%s)\n", name, SDL_GetError());
    return nullptr;
  }
  // Stops SDL from turning touches into mouse events and the reverse, which would deliver one
  // press twice. pollEvents() also drops such events by their device ID.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(impl->sdlRenderer, &ow, &oh);
  // Takes the smaller ratio of pixels to points: an output of 1440 x 640 gives min(3, 2) = 2.
  engine.assets.setContentScale(std::min(ow / kContentWidth, oh / kContentHeight));
  impl->renderer = std::make_unique<Renderer>(impl->sdlRenderer, engine.assets);
  impl->overlay = std::make_unique<OverlayPainter>(impl->sdlRenderer);

  // Without an audio device, Audio keeps the silent output it began with. Sounds must be loaded
  // after this, because their stored IDs belong to the output that gave them.
  if (auto out = openSdlMixerOutput()) engine.audio.setOutput(std::move(out));
  impl->deviceOut = std::make_unique<SdlDeviceOutput>();
  // Impl keeps ownership, so this bare pointer is good only while the window lives.
  engine.device.setOutput(impl->deviceOut.get());
  // Taken last, so that set-up time does not count as lateness.
  impl->startTicks = SDL_GetPerformanceCounter();
  return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(impl)));
}

bool SdlWindow::pollEvents() {
  Impl& m = *impl_;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    double cx = 0, cy = 0;
    switch (ev.type) {
      case SDL_QUIT:
        return false;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
        m.toContent(ev.button.x, ev.button.y, cx, cy);
        m.mouseDown = true;
        m.engine.input.queue({TouchPhase::Began, 0, cx, cy});
        break;
      case SDL_MOUSEMOTION:
        // Movement without a press seen here is hovering, which a finger cannot do.
        if (ev.motion.which == SDL_TOUCH_MOUSEID || !m.mouseDown) break;
        m.toContent(ev.motion.x, ev.motion.y, cx, cy);
        m.engine.input.queue({TouchPhase::Moved, 0, cx, cy});
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT || !m.mouseDown) break;
        m.toContent(ev.button.x, ev.button.y, cx, cy);
        m.mouseDown = false;
        m.engine.input.queue({TouchPhase::Ended, 0, cx, cy});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        // SDL gives finger positions as fractions of the window, so they scale straight to content
        // points without toContent().
        const double x = ev.tfinger.x * kContentWidth, y = ev.tfinger.y * kContentHeight;
        if (ev.type == SDL_FINGERDOWN) {
          // A new number for each press keeps two touches apart even when SDL uses a finger ID
          // again.
          const int id = m.nextFinger++;
          m.fingers[ev.tfinger.fingerId] = id;
          m.engine.input.queue({TouchPhase::Began, id, x, y});
        } else {
          auto it = m.fingers.find(ev.tfinger.fingerId);
          // A move or release whose press was never recorded is dropped.
          if (it == m.fingers.end()) break;
          const bool up = ev.type == SDL_FINGERUP;
          m.engine.input.queue({up ? TouchPhase::Ended : TouchPhase::Moved, it->second, x, y});
          if (up) m.fingers.erase(it);
        }
        break;
      }
      default:
        break;
    }
  }
  return true;
}

void SdlWindow::present() {
  Impl& m = *impl_;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(m.sdlRenderer, &ow, &oh);
  SDL_SetRenderDrawColor(m.sdlRenderer, 0, 0, 0, 255);
  SDL_RenderClear(m.sdlRenderer);
  m.renderer->draw(*m.engine.stage, ow, oh);
  if (const OverlayPicture* page = m.engine.web->picture()) m.overlay->draw(*page, ow, oh);
  SDL_RenderPresent(m.sdlRenderer);

  // Pace to the wall clock: frame N is due N x 1000/30 ms after the start. When the
  // machine falls far behind, start counting afresh rather than rushing to catch up.
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const double due = (m.engine.frame() - m.startFrame) * 1000.0 / 30.0;
  double elapsed = (SDL_GetPerformanceCounter() - m.startTicks) * 1000.0 / freq;
  // At 300 ms late the origin moves to now and the lost time is forgotten; at 200 ms late the wait
  // below is skipped, so later frames can catch up.
  if (elapsed - due > 250) {
    m.startTicks = SDL_GetPerformanceCounter();
    m.startFrame = m.engine.frame();
    return;
  }
  while (elapsed < due) {
    const double wait = due - elapsed;
    // SDL_Delay may oversleep, so this sleeps about 1 ms short and the loop spins through the
    // rest.
    if (wait > 2) SDL_Delay(static_cast<Uint32>(wait - 1));
    elapsed = (SDL_GetPerformanceCounter() - m.startTicks) * 1000.0 / freq;
  }
}

}  // namespace engine
