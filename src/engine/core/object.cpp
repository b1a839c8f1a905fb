/*
 * Gives every object an instance id and a life slot, which references consult to learn whether it
 * still exists. Expired slots go onto a free list threaded through the slots themselves, and the
 * next object takes one from there.
 */
#include "engine/core/object.h"

#include <deque>

#include "engine/core/format.h"
#include "engine/core/global.h"
#include "engine/core/internal/globals.h"
#include "engine/core/ref.h"

namespace engine {
namespace {

constinit LifeSlot* freeSlots = nullptr;
constinit int lastInstanceId = 0;

LifeSlot* TakeSlot() {
  // Never destroyed: a `Ref` may be read at any time up to the end of the process.
  [[clang::no_destroy]] static std::deque<LifeSlot> slots;
  return freeSlots ? std::exchange(freeSlots, freeSlots->nextFree) : &slots.emplace_back();
}

}  // namespace

Object::Object() : slot(TakeSlot()), instanceId(++lastInstanceId) {}

Object::~Object() { Expire(); }

void Object::Expire() {
  if (!slot) return;
  // The new generation makes earlier references read as empty, so the slot can serve another
  // object at once. Leaving null behind turns the destructor's call into a no-op after an early
  // `Expire`.
  ++slot->generation;
  slot->nextFree = freeSlots;
  freeSlots = std::exchange(slot, nullptr);
}

std::string Object::ClassName() const { return engine::ClassName(typeid(*this)); }

void ResetInstanceIds() { lastInstanceId = 0; }

void KeepUntilFrameEnd(std::shared_ptr<void> thing) {
  if (auto* graveyard = FindGlobal<Graveyard>()) graveyard->things.push_back(std::move(thing));
}

void ThrowEmptyReference(const char* where) { throw EmptyReference(std::string("Empty reference in ") + where); }

}  // namespace engine
