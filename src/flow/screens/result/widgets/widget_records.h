#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "framework/ui/panels/ui_panel_data.h"

// What the result screen's widgets show. Fillers put these into `SessionArgs`; a widget whose record is missing there
// is left out.
namespace flow {

class TimerWidget;

struct AccuracyData : framework::UIPanelData {
  float StartProgress = 0;
  float EndProgress = 0;
  float MaxProgress = 0;
  bool IsAnimate = false;
};

struct LeaderboardPositionData : framework::UIPanelData {
  /// 1 is the first place.
  int Position = 0;
};

struct ModelData : framework::UIPanelData {
  /// A template's prototype, or a live node.
  engine::Ref<engine::Node> Model3d;
};

struct MoneyProfitData : framework::UIPanelData {
  virtual bool HasMultiplier() const { return Multiplier > 1; }

  int Multiplier = 0;
  bool IsWin = false;
  double SoftMoneyProfit = 0;
};

struct ResultLevelWidgetData : framework::UIPanelData {
  int LevelNumber = 0;
};

struct ResultTitleWidgetData : framework::UIPanelData {
  bool IsWin = false;
};

struct StarsWidgetData : framework::UIPanelData {
  int AllStarsCount = 0;
  int ActiveStarsCount = 0;
  bool IsAnimate = false;
};

struct TargetParameterWidgetData : framework::UIPanelData {
  float TargetParameterValue = 0;
};

struct TimerWidgetData : framework::UIPanelData {
  engine::Callback<TimerWidget&> EventTimerFinished;
  float Seconds = 0;
};

struct CustomTitleData : framework::UIPanelData {
  int Level = 0;
};

}  // namespace flow
