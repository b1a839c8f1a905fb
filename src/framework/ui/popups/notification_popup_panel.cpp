/*
 * Shows a message and asks the manager to hide it when its life time has run out. `Live` counts
 * the time frame by frame; an update only resets the count, and the same routine carries on.
 */
#include "framework/ui/popups/notification_popup_panel.h"

#include "engine/inject/context.h"
#include "engine/ui/text.h"
#include "framework/ui/core_ui_config.h"

namespace framework {

NotificationPopupPanelData::NotificationPopupPanelData(std::string message)
    : Message(std::move(message)),
      LifeTime(engine::ProjectContext::Instance().GetContainer().Resolve<CoreUIConfig>()->NotificationLifeTimeSeconds) {
}

void NotificationPopupPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("m_message", m_message);
}

void NotificationPopupPanel::Initialize(const PanelData& data) {
  UIMessageBoard::Initialize(data);
  m_message->SetText(Record().Message);
  m_lifeRoutine.Stop();
  m_lifeRoutine = Start(Live());
}

void NotificationPopupPanel::UpdatePanel(const PanelData& data) {
  UIMessageBoard::UpdatePanel(data);
  m_message->SetText(Record().Message);
  // With a life time of 3, an update after 2 seconds keeps the message up until about second 5.
  m_currentTime = 0;
}

void NotificationPopupPanel::DeInitialize() {
  // Must come before the base clears `Data`, because `Live` reads the record on each pass and
  // `Record` throws without one.
  m_lifeRoutine.Stop();
  UIMessageBoard::DeInitialize();
}

engine::Task NotificationPopupPanel::Live() {
  m_currentTime = 0;
  while (m_currentTime < Record().LifeTime) {
    m_currentTime += engine::Time::Delta();
    co_await engine::NextFrame();
  }
  InvokeHidePanel();
}

}  // namespace framework
