#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/json.h"

namespace engine {

class Asset;
class Fields;
class Object;
struct ReadContext;

/// How a field of type `T` is read, written and copied. See codecs.h for those there are, and for how to add one.
template <class T>
struct Codec;

/// The two kinds of JSON that `Describe` serves.
enum class Dialect {
  /// Written by hand and strict: an unknown member is an error, lists replace, "$type" is a registered class name.
  Content,
  /// Written by the game: unknown members are passed over, lists are appended to, "$type" is a stored type name.
  Record,
};

/// Says whether an object is of the class that a field wants.
using ObjectFilter = bool (*)(const Object&);

/// One value of a document that is being read. Asking for what it is not throws a `ContentError` naming its place.
/// It refers to the reader it came from, so it must not outlive that one.
class Reader {
 public:
  Reader(const Json& json, ReadContext& context, std::string step, const Reader* parent = nullptr);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsObject() const;

  bool Bool() const;
  /// Both also keep to the range of the field being read (see `FieldOptions`).
  std::int64_t Integer(std::int64_t min, std::int64_t max) const;
  double Number(double min = -std::numeric_limits<double>::max(),
                double max = std::numeric_limits<double>::max()) const;
  /// A number as the float it becomes, so that what a float is written as reads back as that float.
  float Float() const;
  const std::string& Text() const;

  std::size_t Count() const;
  Reader Item(std::size_t index) const;
  std::vector<std::string> Keys() const;
  bool Has(std::string_view key) const;
  Reader Member(std::string_view key) const;

  template <class T>
  void Read(T& value) const {
    Codec<T>::Read(*this, value);
  }
  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }

  /// Fills the fields that `describe` lists from the members of this object.
  void ReadFields(const std::function<void(Fields&)>& describe) const;
  /// The same for an `Object`, which is then told `OnContentRead`.
  void ReadObject(Object& object) const;

  [[noreturn]] void Fail(const std::string& problem) const;
  std::string Place() const;
  Dialect GetDialect() const;
  const Json& GetJson() const { return *json; }

  // For the codecs of pointers.
  std::shared_ptr<Asset> ReadAsset(const std::type_info& type, ObjectFilter filter) const;
  /// Makes an object of the class that "$type" names, or else of `declared`; it is not filled yet.
  std::unique_ptr<Object> MakeObject(const std::type_info& declared, ObjectFilter filter) const;
  Object* ReadReference(const std::type_info& type, ObjectFilter filter) const;
  std::vector<Object*> ReadAllReferences(ObjectFilter filter) const;

 private:
  /// The number that a stored record holds beyond the range is replaced by `kept`, which the log is told.
  void Adjusted(const std::string& kept) const;

  const Json* json;
  ReadContext* context;
  std::string step;
  const Reader* parent;
  /// The range of the field that this value is, or is part of.
  double least = -std::numeric_limits<double>::infinity();
  double most = std::numeric_limits<double>::infinity();
};

/// One value of a document that is being written, in the record dialect.
class Writer {
 public:
  explicit Writer(Json& json) : json(&json) {}

  void Bool(bool value);
  void Integer(std::int64_t value);
  void Number(double value);
  /// Writes the shortest decimal that reads back as the same float.
  void Number(float value);
  void Text(std::string_view value);
  void BeginList();
  void BeginObject();
  /// Each is good until the next one is added.
  Writer AddItem();
  Writer AddMember(std::string_view key);

  template <class T>
  void Write(const T& value) {
    Codec<T>::Write(*this, value);
  }

  /// Members that come out as null are left out.
  void WriteFields(const std::function<void(Fields&)>& describe);
  /// Starts with "$type" when the object's class is not the declared one.
  void WriteObject(const Object& object, const std::type_info& declared);

 private:
  Json* json;
};

/// The state of one copy of a tree of nodes.
class Copier {
 public:
  virtual ~Copier() = default;
  /// The copy of an object inside the tree; any other object as it is.
  virtual Object* Map(Object* original) const = 0;

  void CopyFields(const std::function<void(Fields&)>& from, const std::function<void(Fields&)>& to) const;
  std::unique_ptr<Object> Clone(const Object& original) const;
};

}  // namespace engine
