/*
 * Copies one record each into texts and nodes: every ShowWidget first passes the record to its
 * base and then reads it back through Data. The widgets with a format build their text through
 * Fill. The model widget also has work to do on hiding, since it has put a node into its slot.
 */
#include "flow/screens/result/widgets/display_widgets.h"

#include "engine/core/global.h"
#include "engine/platform/localization.h"
#include "engine/ui/text.h"
#include "framework/ui/widgets/ui_3d_object.h"

namespace flow {
namespace {

// The format is first looked up as a translation term, and serves as the pattern itself when no
// translation is found. Untranslated, "Level {0}" with 7 gives "Level 7".
std::string Fill(const std::string& format, auto value) {
  return engine::Format(engine::Global<engine::Localization>().TryTranslate(format).value_or(format), value);
}

}  // namespace

void ResultTitleWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidgetOf::Describe(fields);
  fields("m_winGroupRectTransform", m_winGroupRectTransform);
  fields("m_loseGroupRectTransform", m_loseGroupRectTransform);
}

void ResultTitleWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  UiAnimatedWidgetOf::ShowWidget(widgetData, immediate);
  m_winGroupRectTransform->SetActive(Data->IsWin);
  // Both groups are set on each show, in opposite ways, so nothing of an earlier outcome stays
  // visible.
  m_loseGroupRectTransform->SetActive(!Data->IsWin);
}

void ResultLevelWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidgetOf::Describe(fields);
  fields("m_levelText", m_levelText);
  fields("m_levelTextFormat", m_levelTextFormat);
}

void ResultLevelWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  UiAnimatedWidgetOf::ShowWidget(widgetData, immediate);
  m_levelText->SetText(Fill(m_levelTextFormat, Data->LevelNumber));
}

void TargetParameterWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidgetOf::Describe(fields);
  fields("m_targetParameterValueText", m_targetParameterValueText);
  fields("m_targetParameterValueFormat", m_targetParameterValueFormat);
}

void TargetParameterWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  UiAnimatedWidgetOf::ShowWidget(widgetData, immediate);
  m_targetParameterValueText->SetText(Fill(m_targetParameterValueFormat, Data->TargetParameterValue));
}

void LeaderboardPositionWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidgetOf::Describe(fields);
  fields("m_crownImage", m_crownImage);
  fields("m_positionText", m_positionText);
  fields("m_ordinalNumbers", m_ordinalNumbers);
}

void LeaderboardPositionWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  UiAnimatedWidgetOf::ShowWidget(widgetData, immediate);
  const int place = Data->Position;
  // Places count from 1 but the list from 0, so both ends are checked before the lookup. With the
  // four default formats place 3 reads index 2, while 0 and 5 have no format and clear the text.
  const bool hasFormat = place >= 1 && place <= std::ssize(m_ordinalNumbers);
  m_crownImage->SetActive(place == 1);
  m_positionText->SetText(hasFormat ? Fill(m_ordinalNumbers[place - 1], place) : "");
}

void Model3DWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidgetOf::Describe(fields);
  fields("m_productUI3DObject", m_productUI3DObject);
  fields("m_instantiateNew", m_instantiateNew);
}

void Model3DWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  UiAnimatedWidgetOf::ShowWidget(widgetData, immediate);
  engine::Node* model = m_productUI3DObject->Setup(Data->Model3d, m_instantiateNew);
  // Setup can leave the slot without a model, and then there is nothing to switch on.
  if (!model) return;
  model->SetActive(true);
  // The model may come from a node with another layer, so its parts take over the layer of the
  // slot that shows it.
  model->ForEach([layer = m_productUI3DObject->GetNode()->Layer()](engine::Node& part) { part.SetLayer(layer); });
}

void Model3DWidget::HideWidget(bool immediate) {
  // The model is cleared before the base hide, so it is gone before that hide begins, even one
  // that is not immediate.
  m_productUI3DObject->ClearModel();
  UiAnimatedWidgetOf::HideWidget(immediate);
}

}  // namespace flow
