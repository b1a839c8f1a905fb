/*
 * Turns each event into a record of the engine's outputs, and each sharing answer into a log line.
 * The type and the default-parameters flag are ignored and registered fillers are not run, so a
 * record holds just the event's own values.
 */
#include "framework/core/analytics/ondrel_analitycs_dummy.h"

#include "engine/core/enum_names.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/outputs.h"

namespace framework {

void OndrelAnalitycsDummy::CustomEvent(const AnalyticsEvent& event, AnalyticsType, bool) {
  engine::Output::Values values;
  for (const auto& [name, value] : event.Parameters.entries) {
    values[name] = std::visit([](const auto& held) { return engine::Output::Value(held); }, value);
  }
  engine::Global<engine::Outputs>().Record(engine::OutputKind::Analytics, event.Name, std::move(values));
}

// Nothing is stored, so the answer has no effect on later events. `Awaiting` is logged with
// IsEnabled=True.
void OndrelAnalitycsDummy::OnShareAnalyticsDataValueSet(AnalyticsStatus status) {
  engine::LogInfo("{0}. OnShareAnalyticsDataValueSet: {1} (IsEnabled={2})", "Modules.Core.Scripts.OndrelAnalitycsDummy",
                  engine::EnumName(status), IsEnabled(status) ? "True" : "False");
}

}  // namespace framework
