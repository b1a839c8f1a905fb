/*
 * Collects an object's debug options by running its `Describe` with a `Fields` that records them.
 * Plain fields come in through `Visit`, computed properties and buttons straight from
 * `DebugCategory`; both end in `Add`, so one list keeps the order of description.
 */
#include "engine/platform/debug_options.h"

#include "engine/core/object.h"

namespace engine {
namespace {

class OptionCollector : public Fields {
 public:
  void Visit(const Field& field) override { Offer<bool, int, float, double, std::string>(field); }

  std::vector<DebugOption> options;

 private:
  template <class... Types>
  void Offer(const Field& field) {
    (OfferValue(field, field.As<Types>()), ...);
  }

  template <class T>
  void OfferValue(const Field& field, T* value) {
    if (!value) return;
    // Captures the pointer, not the value, so the option reads and writes the field itself.
    DebugCategory(*this).Property(std::string(field.name), [value] { return *value; }, [value](T to) { *value = to; });
  }
};

}  // namespace

DebugCategory::DebugCategory(Fields& fields, std::string category) : fields(fields), category(std::move(category)) {}

DebugCategory& DebugCategory::Property(std::string name, std::function<DebugValue()> get) {
  return Add({.category = category, .name = std::move(name), .get = std::move(get)});
}

DebugCategory& DebugCategory::Button(std::string name, std::function<void()> press) {
  return Add({.category = category, .name = std::move(name), .press = std::move(press)});
}

DebugCategory& DebugCategory::Add(DebugOption option) {
  // With any other `Fields` the cast gives null and the option is dropped, so a `Describe` can
  // offer options whoever calls it.
  if (auto* collector = dynamic_cast<OptionCollector*>(&fields)) collector->options.push_back(std::move(option));
  return *this;
}

std::vector<DebugOption> DebugOptionsOf(Object& container) {
  OptionCollector collector;
  container.Describe(collector);
  return std::move(collector.options);
}

}  // namespace engine
