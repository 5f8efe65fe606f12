#pragma once
// The enabled components on active objects of a world, in creation order: what readers that
// scan the whole scene once a frame (the renderer, the sound scene) go through. Objects removed
// at once earlier in the frame are skipped, so such a reader never meets a freed or empty entry.
// A view is for one pass: pointers taken from it must not be kept past the frame's end, when
// destroyed objects are freed.
#include <cstddef>
#include <memory>
#include <vector>

namespace trackside::engine {

class Component;
class GameObject;
class World;

class LiveComponents {
  public:
    explicit LiveComponents(const World& world);

    class iterator {
      public:
        Component& operator*() const { return *component_; }
        Component* operator->() const { return component_; }
        iterator& operator++();
        bool operator==(const iterator& other) const { return component_ == other.component_; }

      private:
        friend class LiveComponents;
        using Objects = std::vector<std::unique_ptr<GameObject>>;
        iterator(const Objects* objects, size_t object);
        // Moves to the next enabled component from (object_, component_ + 1) on.
        void Settle();

        const Objects* objects_ = nullptr;
        size_t object_ = 0;
        size_t componentIndex_ = 0;
        Component* component_ = nullptr;
    };

    iterator begin() const;
    iterator end() const { return iterator(objects_, objects_->size()); }

  private:
    const std::vector<std::unique_ptr<GameObject>>* objects_;
};

}  // namespace trackside::engine
