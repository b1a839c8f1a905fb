#pragma once

#include <string>
#include <vector>

#include "flow/screens/result/widgets/widget_records.h"
#include "framework/ui/widgets/ui_animated_widget.h"

// The stock widgets that only show their record. None of them hides itself, so each ends its queue. A format is a
// pattern for `engine::Format`, or the term of one.
namespace engine {
class Text;
}

namespace framework {
class UI3DObject;
}

namespace flow {

class ResultTitleWidget final : public framework::UiAnimatedWidgetOf<ResultTitleWidgetData> {
 public:
  void Describe(engine::Fields& fields) override;
  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;

 private:
  engine::Ref<engine::Node> m_winGroupRectTransform;
  engine::Ref<engine::Node> m_loseGroupRectTransform;
};

class ResultLevelWidget final : public framework::UiAnimatedWidgetOf<ResultLevelWidgetData> {
 public:
  void Describe(engine::Fields& fields) override;
  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;

 private:
  engine::Ref<engine::Text> m_levelText;
  std::string m_levelTextFormat = "Level {0}";
};

class TargetParameterWidget final : public framework::UiAnimatedWidgetOf<TargetParameterWidgetData> {
 public:
  void Describe(engine::Fields& fields) override;
  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;

 private:
  engine::Ref<engine::Text> m_targetParameterValueText;
  std::string m_targetParameterValueFormat = "{0:0.00} CpS";
};

class LeaderboardPositionWidget final : public framework::UiAnimatedWidgetOf<LeaderboardPositionData> {
 public:
  void Describe(engine::Fields& fields) override;
  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;

 private:
  engine::Ref<engine::Node> m_crownImage;
  engine::Ref<engine::Text> m_positionText;
  /// One for each place from the first on; a place without one shows no text.
  std::vector<std::string> m_ordinalNumbers = {"{0}st!", "{0}nd", "{0}rd", "{0}th"};
};

class Model3DWidget final : public framework::UiAnimatedWidgetOf<ModelData> {
 public:
  void Describe(engine::Fields& fields) override;
  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;
  void HideWidget(bool immediate) override;

 private:
  engine::Ref<framework::UI3DObject> m_productUI3DObject;
  /// Without it the record's node itself moves into the slot, and is destroyed with the hide.
  bool m_instantiateNew = true;
};

}  // namespace flow
