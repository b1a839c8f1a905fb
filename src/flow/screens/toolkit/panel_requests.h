#pragma once

#include <string_view>

#include "framework/ui/panels/ui_panel_data.h"

namespace framework {
class UIManager;
}

namespace flow {

void ShowUnlessShown(framework::UIManager& ui, std::string_view panelId);
/// Gives a shown panel the record, and shows any other with it.
void ShowOrUpdate(framework::UIManager& ui, std::string_view panelId, framework::PanelData data);
/// Also takes back a panel that is still on its way in, which would otherwise stay behind on the next screen.
void HideIfShown(framework::UIManager& ui, std::string_view panelId);

}  // namespace flow
