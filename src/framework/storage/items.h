#pragma once

#include <string>

#include "engine/assets/fields.h"
#include "engine/core/reactive.h"

namespace framework {

/// An entry of the player's inventory. Items are told apart by their ids. A class that is to be stored needs
/// `Registry::AddStored<IItem, Class>`.
class IItem {
 public:
  virtual ~IItem() = default;

  virtual const engine::ReactiveProperty<double>& ReactiveValue() const = 0;
  virtual const std::string& Id() const = 0;
  virtual void SetId(std::string id) = 0;
  virtual double Value() const = 0;
  virtual void SetValue(double value) = 0;
  virtual bool IsEquipable() const = 0;
};

/// The id and the observable amount that all items share.
class Item : public engine::Object, public IItem {
 public:
  /// More than any game pays out, and small enough that one coin more still counts: a double holds every whole number
  /// up to 2^53. A stored amount is brought into [-kMostValue, kMostValue], and coins into [0, kMostValue].
  static constexpr double kMostValue = 1e12;

  void Describe(engine::Fields& fields) override;

  const engine::ReactiveProperty<double>& ReactiveValue() const override { return reactiveValue; }
  const std::string& Id() const override { return id; }
  void SetId(std::string newId) override { id = std::move(newId); }
  double Value() const override { return _value; }
  void SetValue(double value) override;
  virtual void SetEquipable(bool equipable) = 0;

 private:
  std::string id;
  engine::ReactiveProperty<double> reactiveValue;
  double _value = 0;
};

class AbstractCurrency : public Item {
 public:
  void Describe(engine::Fields& fields) override;

  bool IsEquipable() const override { return isEquipable; }
  void SetEquipable(bool equipable) override { isEquipable = equipable; }

 protected:
  AbstractCurrency() = default;

 private:
  bool isEquipable = false;
};

/// The player's coins are the value of this item.
class CoinsCurrency : public AbstractCurrency {
 public:
  explicit CoinsCurrency(double value = 0);
};

class CrystalsCurrency : public AbstractCurrency {};

}  // namespace framework
