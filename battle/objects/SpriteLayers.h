#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <limits>
#include <memory>

// Layers of owned sprite objects (effects, projectiles), updated layer by
// layer. Each layer's pass updates the objects it held when its turn began:
// objects added meanwhile wait for the layer's next pass (or act in this
// frame when they went into a later layer); the objects a pass leaves dead are
// deleted right after it. An optional limit bounds the objects of all layers.
template <class Object, size_t LayerCount>
class SpriteLayers {
 public:
  using Layer = std::deque<std::unique_ptr<Object>>;

  explicit SpriteLayers(size_t limit = std::numeric_limits<size_t>::max()) : limit_(limit) {}

  static bool IsLayer(int layer) { return layer >= 0 && static_cast<size_t>(layer) < LayerCount; }
  bool Full() const { return Count() >= limit_; }
  size_t Count() const {
    size_t count = 0;
    for (const Layer& layer : layers_) count += layer.size();
    return count;
  }

  // Takes the object into the layer; the caller checks IsLayer and Full
  // before making it.
  Object* Add(int layer, std::unique_ptr<Object> object) {
    return layers_[static_cast<size_t>(layer)].emplace_back(std::move(object)).get();
  }

  // `update(object)` for each object of each layer, then the layer's dead
  // (`isDead(object)`) are deleted.
  template <class Update, class IsDead>
  void UpdateAll(Update update, IsDead isDead) {
    for (Layer& layer : layers_) {
      // By index: updates may add objects to this very layer.
      const size_t count = layer.size();
      for (size_t i = 0; i < count; ++i) update(*layer[i]);
      std::erase_if(layer, [&](const std::unique_ptr<Object>& object) { return isDead(*object); });
    }
  }

  void Clear() {
    for (Layer& layer : layers_) layer.clear();
  }

  Layer& operator[](int layer) { return layers_[static_cast<size_t>(layer)]; }
  const Layer& operator[](int layer) const { return layers_[static_cast<size_t>(layer)]; }

 private:
  std::array<Layer, LayerCount> layers_;
  size_t limit_;
};
