/*
 * Moves values between JSON and described C++ fields, and copies them between objects. A reader is
 * a position in a document: it knows its parent, from which it derives the place for error
 * messages and the range for numbers, and shares one context with the other readers of that
 * document. Records and objects are handled by collecting the fields that `Describe` lists and
 * calling the functions stored with each field's type, which come back here for nested values. The
 * dialect decides how strict reading is: content fails on unknown fields, while records skip them.
 * Writers and copiers go through the same lists.
 */
#include "engine/assets/reader.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/fields.h"
#include "engine/assets/internal/asset_store.h"
#include "engine/assets/internal/read_context.h"
#include "engine/assets/registry.h"
#include "engine/core/global.h"
#include "engine/scene/component.h"
#include "engine/scene/internal/node_search.h"

namespace engine {
namespace {

// Runs a `Describe` and keeps what it lists. The fields hold addresses into the described object,
// so the result is of use only while that object stays alive and in place.
std::vector<Field> Collect(const std::function<void(Fields&)>& describe) {
  struct Collector : Fields {
    void Visit(const Field& field) override { all.push_back(field); }
    std::vector<Field> all;
  } collector;
  describe(collector);
  // A member of a local is not moved out by itself; without the explicit move the whole list would
  // be copied.
  return std::move(collector.all);
}

std::string NamesOf(const std::vector<Field>& fields) {
  std::string names;
  for (const Field& field : fields) names += (names.empty() ? "" : ", ") + std::string(field.name);
  return names.empty() ? "none" : names;
}

// The node itself comes before its components, and among those the first that fits is taken.
Object* MatchOn(Node& node, ObjectFilter filter) {
  if (filter(node)) return &node;
  for (const auto& component : node.Components()) {
    if (filter(*component)) return component.get();
  }
  return nullptr;
}

/// Searches below the holder, then below each of its ancestors in turn.
std::vector<Node*> NearestAround(Node& holder, std::string_view name) {
  const Node* searched = nullptr;
  // The scope widens by one ancestor at a time and stops at the first that yields a match, so a
  // nearby node wins over one of the same name elsewhere. The previous scope is handed along as
  // the part already searched.
  for (Node* scope = &holder; scope; searched = scope, scope = scope->Parent()) {
    if (auto found = NearestNamed({scope}, name, searched); !found.empty()) return found;
  }
  return {};
}

/// Null only for a reference that may be missing.
Node* FollowReference(const Reader& in, Node& holder) {
  const bool optional = in.Text().ends_with('?');
  const std::string_view whole = std::string_view(in.Text()).substr(0, in.Text().size() - (optional ? 1 : 0));
  Node* node = &holder;
  for (std::string_view path = whole; !path.empty();) {
    // Only the very first step may search outwards through the ancestors. "Lamp" can therefore be
    // found beside or above the holder, but in "./Lamp" the dot uses up the first step and the
    // lamp must be below the holder.
    const bool first = path.size() == whole.size();
    const std::string_view step = TakePathStep(path);
    if (step == ".") continue;
    const std::vector<Node*> found = step == ".." ? std::vector{node->Parent()}
                                     : first      ? NearestAround(*node, step)
                                                  : NearestNamed(node->Children(), step);
    // Going up from a root gives a list with one null in it, which counts as missing just like an
    // empty list.
    const bool missing = found.empty() || !found[0];
    if (missing && optional) return nullptr;
    if (missing) in.Fail(fmt::format("there is no node \"{}\"", in.Text()));
    // An ambiguous step fails even when the reference is optional: the '?' excuses only a missing
    // node.
    if (found.size() > 1) in.Fail(fmt::format("\"{}\" could be {} or {}", step, found[0]->Path(), found[1]->Path()));
    node = found[0];
  }
  return node;
}

// Records use the names from the registry's stored types, not class names. Without "$type", the
// entry that stands for the declared class itself is used, or failing that the class is created
// directly. An unknown name gives null, which the caller reports.
std::unique_ptr<Object> MakeStored(const Reader& in, const std::type_info& declared) {
  const Registry& registry = Global<Registry>();
  const bool named = in.Has("$type");
  for (const Registry::StoredType& stored : registry.storedTypes) {
    if (stored.declared != declared) continue;
    if (named ? stored.name == in.Member("$type").Text() : stored.actual == declared) return stored.make();
  }
  return named ? nullptr : registry.Create(declared);
}

/// A field's limit as a whole number inside [min, max], rounded inwards.
std::int64_t WholeLimit(double limit, bool lower, std::int64_t min, std::int64_t max) {
  // The bounds are compared before the cast, because casting a double that is infinite or too
  // large for the integer is undefined. Limits of 0.5 and 3.7 become 1 and 3.
  if (limit <= static_cast<double>(min)) return min;
  if (limit >= static_cast<double>(max)) return max;
  return static_cast<std::int64_t>(lower ? std::ceil(limit) : std::floor(limit));
}

}  // namespace

Json ParseJson(std::string_view text, Dialect dialect) {
  try {
    return Json::parse(text, nullptr, true, dialect == Dialect::Content);
  } catch (const Json::exception& error) {
    // The library starts its messages with an id in brackets, which helps nobody.
    const std::string_view message = error.what();
    throw ContentError(std::string(message.substr(message.find("] ") + 2)));
  }
}

void MergeJson(Json& base, const Json& changes) {
  // Some changes describe another thing rather than an adjustment: an object that extends
  // something, or one whose "$type" differs from the base's. Merging those would leave fields of
  // the old thing in the new one, so they replace it whole.
  const bool anotherThing = changes.contains("$extends") ||
                            (changes.contains("$type") && base.contains("$type") && changes["$type"] != base["$type"]);
  if (!base.is_object() || !changes.is_object() || anotherThing) {
    base = changes;
    return;
  }
  // A member that the base lacks is created as null here, and the recursive call then replaces it
  // whole. A null among the changes likewise overwrites the member; it does not remove it.
  for (const auto& [key, value] : changes.items()) MergeJson(base[key], value);
}

// When one file's work loads another, the innermost call adds its name and the outer ones let the
// error pass, so the message names the file with the fault.
void InFile(const std::string& path, const std::function<void()>& work) {
  try {
    work();
  } catch (const PlacedError&) {
    throw;
  } catch (const std::exception& error) {
    throw PlacedError(path + ": " + error.what());
  }
}

Reader::Reader(const Json& json, ReadContext& context, std::string step, const Reader* parent)
    : json(&json), context(&context), step(std::move(step)), parent(parent) {
  // Items and members start with their parent's range, which is how a field's limits reach the
  // numbers in its lists and maps. The top reader has no parent and takes the range from the
  // context.
  std::tie(least, most) = parent ? std::pair(parent->least, parent->most) : std::pair(context.least, context.most);
}

bool Reader::IsNull() const { return json->is_null(); }
bool Reader::IsBool() const { return json->is_boolean(); }
bool Reader::IsNumber() const { return json->is_number(); }
bool Reader::IsText() const { return json->is_string(); }
bool Reader::IsList() const { return json->is_array(); }
bool Reader::IsObject() const { return json->is_object(); }
Dialect Reader::GetDialect() const { return context->dialect; }

bool Reader::Bool() const {
  if (!IsBool()) Fail("expected true or false");
  return json->get<bool>();
}

// The allowed range is where the type's limits and the field's overlap. A number with a decimal
// point is refused even if it is whole, such as 3.0. Outside the range, a stored record gets the
// nearest limit and anything else fails: 300 read into an 8-bit unsigned field of a record becomes
// 255.
std::int64_t Reader::Integer(std::int64_t min, std::int64_t max) const {
  if (!json->is_number_integer()) Fail("expected a whole number");
  const std::int64_t lowest = WholeLimit(least, true, min, max);
  const std::int64_t highest = WholeLimit(most, false, min, max);
  const auto value = json->get<std::int64_t>();
  // JSON numbers above the signed maximum come out negative: 18446744073709551615 reads as -1.
  // They are recognised here, so that they count as too large and not as too small.
  const bool wrapped = json->is_number_unsigned() && value < 0;
  if (!wrapped && value >= lowest && value <= highest) return value;
  if (context->record.empty()) Fail(fmt::format("expected a number from {} to {}", lowest, highest));
  const std::int64_t kept = wrapped || value > highest ? highest : lowest;
  Adjusted(std::to_string(kept));
  return kept;
}

double Reader::Number(double min, double max) const {
  if (!IsNumber()) Fail("expected a number");
  const double lowest = std::max(min, least);
  const double highest = std::min(max, most);
  const auto value = json->get<double>();
  if (value >= lowest && value <= highest) return value;
  if (context->record.empty()) Fail(fmt::format("expected a number from {} to {}", lowest, highest));
  const double kept = std::clamp(value, lowest, highest);
  Adjusted(fmt::format("{}", kept));
  return kept;
}

float Reader::Float() const {
  if (!IsNumber()) Fail("expected a number");
  constexpr double kLargest = std::numeric_limits<float>::max();
  // From here on a double rounds to infinity; below it, to a float no larger than the largest one.
  constexpr double kRoundsToInfinity = 0x1.ffffffp127;
  // Limits are compared as doubles, before rounding. A value of 0.1 thus passes a maximum of 0.1,
  // although the nearest float lies slightly above it.
  const double lowest = std::max(-kLargest, least);
  const double highest = std::min(kLargest, most);
  const auto value = json->get<double>();
  if (value >= lowest && value <= highest) return static_cast<float>(value);
  // The shortest text of the largest float, "3.4028235e38", is a little more than that float as a double.
  if (std::abs(value) < kRoundsToInfinity) {
    const auto rounded = static_cast<float>(value);
    if (rounded >= lowest && rounded <= highest) return rounded;
  }
  if (context->record.empty()) Fail(fmt::format("expected a number from {} to {}", lowest, highest));
  const auto kept = static_cast<float>(std::clamp(value, lowest, highest));
  Adjusted(fmt::format("{}", kept));
  return kept;
}

// Reached only for stored records, since the number readers fail first for anything else. The
// count is what tells the caller of `ReadStoredRecord` that something was changed.
void Reader::Adjusted(const std::string& kept) const {
  ++context->adjusted;
  LogWarning("{}: {} is {}, which no game stores; it is taken as {}", context->record, Place(), json->dump(), kept);
}

const std::string& Reader::Text() const {
  if (!IsText()) Fail("expected a text");
  return json->get_ref<const std::string&>();
}

std::size_t Reader::Count() const {
  if (!IsList()) Fail("expected a list");
  return json->size();
}

// The new reader points back to this one for its place and range, so this one must outlive it.
Reader Reader::Item(std::size_t index) const {
  if (index >= Count()) Fail(fmt::format("expected at least {} items", index + 1));
  return Reader((*json)[index], *context, fmt::format("[{}]", index), this);
}

std::vector<std::string> Reader::Keys() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<std::string> keys;
  for (const auto& [key, value] : json->items()) keys.push_back(key);
  return keys;
}

// Fails on anything but an object instead of answering false, so a value that may also be written
// bare has to be checked with `IsObject` first.
bool Reader::Has(std::string_view key) const {
  if (!IsObject()) Fail("expected an object");
  return json->contains(std::string(key));
}

Reader Reader::Member(std::string_view key) const {
  if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
  return Reader(json->at(std::string(key)), *context, std::string(key), this);
}

// Goes through the members of the JSON, not the fields, so a field that is not mentioned keeps the
// value it had, and fields are filled in the order of the document.
void Reader::ReadFields(const std::function<void(Fields&)>& describe) const {
  if (!IsObject()) Fail("expected an object");
  const std::vector<Field> fields = Collect(describe);
  for (const auto& [key, value] : json->items()) {
    Reader member(value, *context, key, this);
    const auto field = std::ranges::find(fields, key, &Field::name);
    if (field != fields.end()) {
      // The field's own range replaces the one inherited from the parent; limits on an outer
      // record do not carry over into its fields.
      std::tie(member.least, member.most) = std::pair(field->options.min, field->options.max);
      if (!field->options.readOnly || GetDialect() == Dialect::Content) field->type->read(member, field->address);
    } else if (GetDialect() == Dialect::Content && key != "$type") {
      member.Fail("unknown field; there are: " + NamesOf(fields));
    }
  }
}

void Reader::ReadObject(Object& object) const {
  ReadFields([&](Fields& fields) { object.Describe(fields); });
  // Only content triggers the object's reaction; reading a stored record just sets the fields.
  if (GetDialect() != Dialect::Content) return;
  try {
    object.OnContentRead();
  } catch (const ContentError& error) {
    Fail(error.what());
  }
}

// Always throws, so the code after a failed check can rely on the check having held.
void Reader::Fail(const std::string& problem) const {
  const std::string place = Place();
  throw ContentError(place.empty() ? problem : place + ": " + problem);
}

std::string Reader::Place() const {
  const std::string outer = parent ? parent->Place() : std::string();
  // Names are joined with dots and list positions directly, so item 2 of "layers" within "limits"
  // is "limits.layers[2]".
  return outer.empty() || step.empty() || step.starts_with('[') ? outer + step : outer + "." + step;
}

// Null and an empty text both mean no asset. A text is a key to look up; anything else is the
// asset written out in place, which only content may do.
std::shared_ptr<Asset> Reader::ReadAsset(const std::type_info& type, ObjectFilter filter) const {
  if (IsNull() || (IsText() && Text().empty())) return nullptr;
  if (GetDialect() == Dialect::Record && !IsText()) Fail("expected the name of an asset");
  try {
    if (IsText()) return Global<AssetStore>().Require(type, filter, Text());
    return Global<AssetStore>().ReadInPlace(type, filter, *json);
  } catch (const PlacedError&) {
    throw;
  } catch (const ContentError& error) {
    Fail(error.what());
  }
}

std::unique_ptr<Object> Reader::MakeObject(const std::type_info& declared, ObjectFilter filter) const {
  const Registry& registry = Global<Registry>();
  const bool named = Has("$type");
  std::unique_ptr<Object> object = GetDialect() == Dialect::Record ? MakeStored(*this, declared)
                                   : named                         ? registry.Create(Member("$type").Text())
                                                                   : registry.Create(declared);
  // The filter is needed because "$type" can name a registered class that has nothing to do with
  // the declared one.
  if (object && filter(*object)) return object;
  if (named) Fail(fmt::format("\"{}\" is no known kind of {}", Member("$type").Text(), ClassName(declared)));
  Fail(fmt::format("\"$type\" must say which registered kind of {} this is", ClassName(declared)));
}

// "^" finds the nearest match upwards, beginning with the holder's own node; any other text is a
// path. Null or empty text is accepted even where there is no holder to search from.
Object* Reader::ReadReference(const std::type_info& type, ObjectFilter filter) const {
  if (IsNull() || Text().empty()) return nullptr;
  if (!context->holder) Fail("only components can refer to nodes");
  if (Text() == "^") {
    for (Node* node = context->holder; node; node = node->Parent()) {
      if (Object* match = MatchOn(*node, filter)) return match;
    }
    Fail(fmt::format("no node above has a {}", ClassName(type)));
  }
  Node* node = FollowReference(*this, *context->holder);
  if (!node) return nullptr;
  if (Object* match = MatchOn(*node, filter)) return match;
  // A node that was found but has nothing fitting is an error, even if the reference ends in '?'.
  Fail(fmt::format("{} has no {}", node->Path(), ClassName(type)));
}

// Inactive components are included, and finding none gives an empty list, not an error.
std::vector<Object*> Reader::ReadAllReferences(ObjectFilter filter) const {
  if (!context->holder) Fail("only components can refer to nodes");
  std::vector<Object*> found;
  for (Component* component : context->holder->GetAllInChildren<Component>(Inactive::Include)) {
    if (filter(*component)) found.push_back(component);
  }
  return found;
}

void Writer::Bool(bool value) { *json = value; }
void Writer::Integer(std::int64_t value) { *json = value; }
void Writer::Number(double value) { *json = value; }
// Goes through the float's shortest text, so that 0.1f is stored as 0.1 and not as
// 0.10000000149011612.
void Writer::Number(float value) { *json = ParseDouble(fmt::format("{}", value)).value_or(value); }
void Writer::Text(std::string_view value) { *json = std::string(value); }
void Writer::BeginList() { *json = Json::array(); }
void Writer::BeginObject() { *json = Json::object(); }
// The new writer points into the list, whose items can move when it grows, so finish with one item
// before adding the next. The same goes for members.
Writer Writer::AddItem() { return Writer(json->emplace_back()); }
Writer Writer::AddMember(std::string_view key) { return Writer((*json)[std::string(key)]); }

void Writer::WriteFields(const std::function<void(Fields&)>& describe) {
  // An object that is already begun is kept, because `WriteObject` may have put "$type" in it.
  if (!json->is_object()) BeginObject();
  for (const Field& field : Collect(describe)) {
    Json value;
    Writer member(value);
    field.type->write(member, field.address);
    // A codec that writes nothing, as for an empty optional or a null pointer, leaves the value
    // null, and the member is then left out.
    if (!value.is_null()) (*json)[std::string(field.name)] = std::move(value);
  }
}

void Writer::WriteObject(const Object& object, const std::type_info& declared) {
  // The class is noted only where it differs from the declared one; a reader that finds no "$type"
  // falls back on the declared class.
  if (typeid(object) != declared) {
    const auto& types = Global<Registry>().storedTypes;
    const auto stored = std::ranges::find(types, std::type_index(typeid(object)), &Registry::StoredType::actual);
    AddMember("$type").Text(stored != types.end() ? stored->name : object.ClassName());
  }
  WriteFields([&](Fields& fields) { const_cast<Object&>(object).Describe(fields); });
}

void Copier::CopyFields(const std::function<void(Fields&)>& from, const std::function<void(Fields&)>& to) const {
  const std::vector<Field> sources = Collect(from);
  const std::vector<Field> targets = Collect(to);
  // Fields are paired by position and copied through untyped addresses, so a mismatch in type or
  // number would write one type over another. Each type has a single descriptor, which makes
  // comparing the pointers enough.
  if (!std::ranges::equal(sources, targets, {}, &Field::type, &Field::type)) {
    throw std::logic_error("A Describe lists different fields for two objects of one class: " + NamesOf(sources));
  }
  for (std::size_t i = 0; i < sources.size(); ++i) sources[i].type->copy(sources[i].address, targets[i].address, *this);
}

// Creates an object of the original's actual class and copies just the fields it describes;
// everything else stays as the new object was constructed.
std::unique_ptr<Object> Copier::Clone(const Object& original) const {
  std::unique_ptr<Object> copy = Global<Registry>().Create(typeid(original));
  if (!copy) throw std::logic_error(original.ClassName() + " cannot be copied: its class is not registered");
  CopyFields([&](Fields& fields) { const_cast<Object&>(original).Describe(fields); },
             [&](Fields& fields) { copy->Describe(fields); });
  return copy;
}

std::vector<Field> FieldsOf(Object& object) {
  return Collect([&](Fields& fields) { object.Describe(fields); });
}

std::optional<Field> FindField(Object& object, std::string_view path) {
  std::vector<Field> fields = FieldsOf(object);
  while (true) {
    const std::size_t dot = path.find('.');
    const auto found = std::ranges::find(fields, path.substr(0, dot), &Field::name);
    if (found == fields.end()) return std::nullopt;
    // A copy, because `fields` is overwritten below while this field is still in use.
    const Field field = *found;
    if (dot == std::string_view::npos) return field;
    if (!field.type->describe) return std::nullopt;
    // Steps into the nested record: for "limits.top" the first round finds "limits" and lists its
    // fields, and the second looks for "top" among them.
    fields = Collect([&](Fields& nested) { field.type->describe(field.address, nested); });
    path.remove_prefix(dot + 1);
  }
}

void ReadJson(std::string_view text, const Field& field, Dialect dialect) {
  const Json json = ParseJson(text, dialect);
  ReadContext context{.dialect = dialect, .least = field.options.min, .most = field.options.max};
  field.type->read(Reader(json, context, std::string(field.name)), field.address);
}

bool ReadStoredRecord(std::string_view text, const Field& field, std::string_view record) {
  const Json json = ParseJson(text, Dialect::Record);
  ReadContext context{.dialect = Dialect::Record,
                      .record = record.empty() ? "record" : record,
                      .least = field.options.min,
                      .most = field.options.max};
  field.type->read(Reader(json, context, std::string(field.name)), field.address);
  return context.adjusted > 0;
}

std::string WriteJson(const Field& field, JsonStyle style) {
  Json json;
  Writer writer(json);
  field.type->write(writer, field.address);
  // An indent of -1 puts everything on one line. Text that is not valid UTF-8 gets replacement
  // characters, where the default would be to throw.
  return json.dump(style == JsonStyle::Indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
