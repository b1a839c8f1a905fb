#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/modules/base/abstract_args.h"
#include "framework/ui/panels/ui_panel_data.h"

namespace framework {

/// How a level ended. It is fired as a signal, whose receivers add the records that their widgets need, and is then
/// handed to the result screen. Receivers get it as const: they can add records, but not change the outcome.
class SessionArgs final : public AbstractArgs {
 public:
  void Clear();

  const std::vector<PanelData>& WidgetArgs() const { return m_widgetArgs; }

  /// The record of exactly that class, or null.
  PanelData GetWidgetArgs(const std::type_info& type) const;
  template <class T>
  std::shared_ptr<T> GetWidgetArgs() const {
    return std::static_pointer_cast<T>(GetWidgetArgs(typeid(T)));
  }
  template <class T>
  std::shared_ptr<T> GetOrCreateWidgetArgs() const {
    if (!GetWidgetArgs<T>()) m_widgetArgs.push_back(std::make_shared<T>());
    return GetWidgetArgs<T>();
  }

  bool IsWin = false;
  /// The restarts that the level still allowed when it was last failed.
  int RestartsCount = 0;

 private:
  mutable std::vector<PanelData> m_widgetArgs;
};

}  // namespace framework
