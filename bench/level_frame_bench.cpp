// What one frame of a busy vossik level costs, beside the bare Box2D step of the same bodies.
//
// The busy level is the test layout busy_night.json (every vossik kind, movers, spinners,
// turned and dragged logs, shape-set logs, four balloons) with 40 PopBubbles in flight and
// the FireworksShow running the whole time.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/level_start.h"
#include "engine/app/engine.h"
#include "engine/physics/fixture_builder.h"
#include "levels/default_shapes.h"
#include "levels/vossik_level.h"
#include "levels/layout_shelf.h"
#include "levels/level_folders.h"

namespace {

constexpr int kSlot = 3;

pv::levels::LevelLayout busyLayout() {
  const std::string file =
      (std::filesystem::path(pv::levels::levelsFolder()) / ".." / "tests" / "levels" / "data" / "busy_night.json").string();
  std::string error;
  auto layout = pv::levels::loadLevelLayout(file, error);
  if (!layout) {
    std::fprintf(stderr, "level_frame_bench: %s\n", error.c_str());
    std::exit(2);
  }
  return *layout;
}

/// The real game, headless, standing in the busy level, played by a world's runtime.
struct BusyLevel {
  std::string dir;
  std::unique_ptr<engine::Engine> engine;
  pv::GameState game;

  explicit BusyLevel(int world) {
    char tmpl[] = "/tmp/pv-bench-XXXXXX";
    dir = mkdtemp(tmpl);
    pv::levels::layoutsOf(world).put(kSlot, busyLayout());
    engine = std::make_unique<engine::Engine>(engine::EngineConfig{dir, PV_TEST_ASSETS, true});
    pvbench::startLevel(*engine, game, dir, world, kSlot);
    for (int i = 0; i < 60; ++i) engine->runFrame();  // past the shrink and the opening
  }
  ~BusyLevel() {
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  pv::levels::VossikLevel& level() { return *dynamic_cast<pv::levels::VossikLevel*>(engine->scenes.current()); }
};

void BM_BusyLevelFrame(benchmark::State& state) {
  BusyLevel busy(static_cast<int>(state.range(0)));
  long long frame = 0;
  for (auto _ : state) {
    // keep 40 bubbles and a fireworks show in the air
    if (frame % 10 == 0) busy.level().burstBubbles(200, 100, 0.7, 330);
    if (frame % 90 == 0) busy.level().fireworks().start();
    busy.engine->runFrame();
    ++frame;
  }
  state.counters["bodies"] = busy.engine->physics.bodyCount();
}
// the argument is the world whose runtime plays the level
BENCHMARK(BM_BusyLevelFrame)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

/// The bodies of the busy level in a world of our own, stepped as the engine steps.
void BM_BareBox2DStepOfTheSameBodies(benchmark::State& state) {
  const pv::levels::LevelLayout L = busyLayout();
  b2World world(b2Vec2(0, 5));
  auto addBody = [&world](b2BodyType type, double x, double y, double angle, const engine::BodyDef& def,
                          double vx = 0, double vy = 0, double spin = 0) {
    b2BodyDef bd;
    bd.type = type;
    bd.position.Set(engine::toMetres(x), engine::toMetres(y));
    bd.angle = engine::toRadians(angle);
    bd.allowSleep = false;
    b2Body* b = world.CreateBody(&bd);
    engine::buildFixtures(*b, def, "bench");
    b->SetLinearVelocity(b2Vec2(engine::toMetres(vx), engine::toMetres(vy)));
    b->SetAngularVelocity(engine::toRadians(spin));
  };
  pv::levels::DefaultShapes shapes;
  shapes.BananaShape = pv::levels::DefaultShapes::smallBanana();
  shapes.ShortLogShape = pv::levels::DefaultShapes::smallShortLog();
  shapes.LongLogShape = pv::levels::DefaultShapes::smallLongLog();
  const auto set = pv::levels::shapeModule(L.ShapeSet)->physicsData(L.LevelScale);
  for (const auto& v : L.vossiks) {
    engine::BodyDef def;
    def.isSensor = true;
    engine::FixtureDef f = engine::FixtureDef::polygon(shapes.CatchShape);
    f.isSensor = true;
    def.fixtures.push_back(f);
    const double vx = v.vossikType == 4 ? (*v.left ? -v.Velocity : v.Velocity) : 0;
    addBody(b2_kinematicBody, v.x, v.y, v.rotation, def, vx);
  }
  for (const auto& r : L.logs) {
    engine::BodyDef def;
    switch (r.shape) {
      case pv::levels::LogShapeKind::ShortLog: def.fixtures.push_back(engine::FixtureDef::polygon(shapes.ShortLogShape)); break;
      case pv::levels::LogShapeKind::LongLog: def.fixtures.push_back(engine::FixtureDef::polygon(shapes.LongLogShape)); break;
      case pv::levels::LogShapeKind::Picture: def.fixtures.push_back(engine::FixtureDef::box(r.width, r.height)); break;
      case pv::levels::LogShapeKind::ShapeSet: def.fixtures = set.get(r.shapeSetName); break;
    }
    const double vx = r.myMoveMent == "Left" ? -r.Velocity : r.myMoveMent == "Right" ? r.Velocity : 0;
    const double vy = r.myMoveMent == "Up" ? -r.Velocity : r.myMoveMent == "Down" ? r.Velocity : 0;
    addBody(r.kinematic ? b2_kinematicBody : b2_staticBody, r.x, r.y, r.rotation, def, vx, vy, r.angularVelocity);
  }
  for (const auto& b : L.balloons) {
    engine::BodyDef def;
    engine::FixtureDef f = engine::FixtureDef::circle(15 * L.LevelScale);
    f.isSensor = true;
    def.fixtures.push_back(f);
    addBody(b2_staticBody, b.x, b.y, 0, def);
  }
  engine::BodyDef banana;
  engine::FixtureDef bf = engine::FixtureDef::polygon(shapes.BananaShape);
  bf.isSensor = true;
  banana.fixtures.push_back(bf);
  addBody(b2_staticBody, L.banana.x, L.banana.y, 0, banana);
  engine::BodyDef bar;
  bar.fixtures.push_back(engine::FixtureDef::box(480, 40));
  addBody(b2_staticBody, 240, L.banana.y - 400, 0, bar);

  for (auto _ : state) world.Step(1.0f / 30.0f, 8, 3);
  state.counters["bodies"] = world.GetBodyCount();
}
BENCHMARK(BM_BareBox2DStepOfTheSameBodies)->Unit(benchmark::kMicrosecond);

}  // namespace

// The benchmark binary's main() comes from launch_bench.cpp.
