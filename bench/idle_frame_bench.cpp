#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace {

using namespace engine;

constexpr int kNodes = 10'000;
constexpr int kGroupSize = 10;  ///< The first node of each group is tweened, and the others are its children.
constexpr float kFrame = 1.0f / 30;

std::atomic<std::size_t> allocations = 0;

void AddEndlessTween(Node* node, int kind) {
  const Tween tween = kind == 0   ? tween::MoveLocal(node, node, kUp, 1)
                      : kind == 1 ? tween::Spin(node, node, {0, 360, 0}, 2)
                                  : Sequence(node).Append(tween::Scale(node, node, Vec3(2), 0.5f)).Wait(0.1f);
  tween.Looped(Tween::kForever, Loop::Yoyo);
}

void FillScene() {
  Node* group = nullptr;
  for (int i = 0; i < kNodes; ++i) {
    const bool leads = i % kGroupSize == 0;
    Node* node = Node::Create("Node", leads ? nullptr : group);
    node->Add<Component>();
    if (leads) AddEndlessTween(group = node, i % 3);
  }
}

/// A frame of 10,000 idle nodes and 1,000 live tweens. It should take under 0.5 ms and leave the heap alone.
void IdleFrame(benchmark::State& state) {
  EngineOptions options;
  options.contentRoots = {std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content"};
  Engine game(options);
  FillScene();
  for (int i = 0; i < 10; ++i) game.RunFrame(kFrame, {});

  std::size_t made = 0;
  for ([[maybe_unused]] auto frame : state) {
    const std::size_t before = allocations;
    game.RunFrame(kFrame, {});
    made += allocations - before;
  }
  state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// The array and no-throw forms are made of these.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
