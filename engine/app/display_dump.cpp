/*
 * Walks a display tree from a given node and turns each node into a JSON object, with a group's
 * children nested inside it. The transform from parent to screen is handed down the recursion,
 * which gives each node its screen position beside its local one. The file writer wraps the same
 * walk and reports failure on stderr and by its result.
 */
#include "engine/app/display_dump.h"

#include <cstdio>
#include <fstream>

#include "engine/display/shapes.h"

namespace engine {

namespace {

double tidy(double v) {
  // keep dumps readable and stable: 1e-9 noise from transforms becomes 0
  const double r = std::round(v * 1e6) / 1e6;
  // Negative zero equals 0 as well, so it comes out as a plain 0 and not as -0.0.
  return r == 0 ? 0 : r;
}

nlohmann::json node(const DisplayObject& o, const Affine& parentToScreen) {
  nlohmann::json j;
  j["type"] = nodeTypeName(o.type());
  j["x"] = tidy(o.x());
  j["y"] = tidy(o.y());
  double sx, sy;
  parentToScreen.apply(o.x(), o.y(), sx, sy);
  j["sx"] = tidy(sx);
  j["sy"] = tidy(sy);
  j["rotation"] = tidy(o.rotation());
  j["xScale"] = tidy(o.xScale());
  j["yScale"] = tidy(o.yScale());
  j["alpha"] = tidy(o.alpha());
  j["width"] = tidy(o.width());
  j["height"] = tidy(o.height());
  j["visible"] = o.visible();
  j["touch"] = o.takesTouches();
  if (!o.myName.empty()) j["name"] = o.myName;
  switch (o.type()) {
    case NodeType::Image:
      j["image"] = static_cast<const Image&>(o).file();
      if (const Color t = static_cast<const Image&>(o).tint; t.r != 255 || t.g != 255 || t.b != 255 || t.a != 255)
        j["tint"] = {t.r, t.g, t.b, t.a};
      break;
    case NodeType::Sprite: {
      const auto& s = static_cast<const Sprite&>(o);
      j["image"] = s.sheet().file;
      j["sequence"] = s.sequence();
      j["frame"] = s.frame();
      break;
    }
    case NodeType::Text:
      j["text"] = static_cast<const Text&>(o).text();
      break;
    case NodeType::Group: {
      // sx and sy above use the parent's transform alone; only the children need this group's own
      // added.
      const Affine mine = parentToScreen * o.localTransform();
      nlohmann::json kids = nlohmann::json::array();
      for (const auto& c : static_cast<const Group&>(o).children()) kids.push_back(node(*c, mine));
      j["children"] = std::move(kids);
      break;
    }
    default:
      break;
  }
  return j;
}

}  // namespace

nlohmann::json dumpDisplayTree(const DisplayObject& root) {
  Affine parent;
  // The root may lie deep in a tree, so its ancestors' transforms are gathered first. Each further
  // parent multiplies from the left because the outermost applies last.
  for (const Group* p = root.parent(); p; p = p->parent()) parent = p->localTransform() * parent;
  return node(root, parent);
}

bool writeDisplayDump(const DisplayObject& root, const std::string& path) {
  std::ofstream out(path);
  if (!out) {
    std::fprintf(stderr, "pimlet-vossik: cannot write the display dump \"%s\"\n", path.c_str());
    return false;
  }
  out << dumpDisplayTree(root).dump(1) << "\n";
  // Closing flushes what is still buffered, so a full disk shows in the test below.
  out.close();
  if (!out) {
    std::fprintf(stderr, "pimlet-vossik: cannot write the display dump \"%s\"\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
