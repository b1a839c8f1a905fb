/*
 * Turns the engine's recorded outputs into JSON for the command "outputs", and writes a screenshot
 * to a PNG file for "shot". Both run through Session::Execute, so what they throw comes back as an
 * error answer and does not end the session.
 */
#include "engine/core/enum_names.h"
#include "engine/core/global.h"
#include "engine/platform/outputs.h"
#include "engine/render/bitmap.h"
#include "playtest/features.h"
#include "playtest/session.h"

namespace playtest {
namespace {

template <class Enum>
std::string LowerCaseName(Enum value) {
  std::string name(engine::EnumName(value));
  // Changes the first letter alone: an enumerator spelled TwoWords comes out as "twoWords".
  name[0] = static_cast<char>(std::tolower(name[0]));
  return name;
}

Json AsJson(const engine::Output& output) {
  Json json{{"kind", LowerCaseName(output.kind)}};
  if (output.kind == engine::OutputKind::Log) json["level"] = LowerCaseName(output.level);
  json["name"] = output.name;
  // These two kinds carry "values" even when there are none. For other kinds the key appears only
  // if the loop below stores something, since json["values"] creates it.
  if (output.kind == engine::OutputKind::Analytics || output.kind == engine::OutputKind::Statistic) {
    json["values"] = Json::object();
  }
  for (const auto& [key, value] : output.values) std::visit([&](auto& held) { json["values"][key] = held; }, value);
  return json;
}

Json TakeOutputs(const Arguments&) {
  Json outputs = Json::array();
  for (const engine::Output& output : engine::Global<engine::Outputs>().Take()) outputs.push_back(AsJson(output));
  return {{"outputs", outputs}};
}

}  // namespace

void AddOutputCommands(Session& session) {
  session.AddCommand("outputs", TakeOutputs);
  session.AddCommand("shot FILE...", [&](const Arguments& in) {
    if (session.options.drawing == engine::Drawing::Never)
      throw std::logic_error("A shot needs --draw or --draw-shots");
    if (!session.host.Screenshot().WritePng(in.Word(0))) throw std::runtime_error("Cannot write " + in.Word(0));
  });
}

}  // namespace playtest
