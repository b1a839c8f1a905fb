#pragma once

#include "engine/core/ref.h"

namespace framework {
class SessionArgs;
class User;
}  // namespace framework

namespace flow {

class LevelMultipliersConfig;
class ResultScreenData;

/// Adds the records of the stock title, level and money widgets whenever a level ends. It leaves the amount of money
/// to whoever uses that widget.
class ResultScreenSessionFiller : public engine::Object {
 public:
  void Inject(engine::Container& container) override;
  virtual void OnSessionArgsFill(const framework::SessionArgs& args);

 private:
  engine::Ref<framework::User> User;
  engine::Ref<flow::ResultScreenData> ResultScreenData;
  engine::Ref<flow::LevelMultipliersConfig> LevelMultipliersConfig;
};

/// Adds the record of the game's own title whenever a level ends.
class CustomResultScreenSessionFiller final : public engine::Object {
 public:
  void Inject(engine::Container& container) override;
  void OnSessionArgsFill(const framework::SessionArgs& args);

 private:
  engine::Ref<framework::User> User;
};

}  // namespace flow
