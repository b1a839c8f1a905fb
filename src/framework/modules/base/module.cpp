/*
 * Switches a logic root's camera and environment, and decides who ends a load or a show. An
 * independent module reports both itself, at once; a dependent one leaves them to its UI.
 */
#include "framework/modules/base/module.h"

#include "engine/inject/context.h"
#include "engine/render/camera.h"

namespace framework {

void Module::Describe(engine::Fields& fields) {
  BaseModule::Describe(fields);
  fields("_camera", _camera);
  fields("_environment", _environment);
}

void Module::InjectFields(engine::Container& container) {
  BaseModule::InjectFields(container);
  Context = GetNode()->GetInParents<engine::Context>();
  if (Context) return;
  // With no context among the parents, the scene's own is taken; of several, the last one wins.
  for (engine::SceneContext* sceneContext : GetNode()->GetScene()->GetAll<engine::SceneContext>())
    Context = sceneContext;
}

void Module::OnLoadAssets() {
  // A stored failure counts as an answer too: after `false`, the next load reports `false` at
  // once.
  if (!Dependent || loadResult) OnAssetsLoaded(loadResult.value_or(true));
}

void Module::OnAssetsLoaded(bool result) {
  loadResult = result;
  BaseModule::OnAssetsLoaded(result);
}

void Module::OnShow() {
  SetState(true);
  if (!Dependent) OnShowed();
}

void Module::SetState(bool state) {
  if (_camera) _camera->SetEnabled(state);
  if (_environment) _environment->SetActive(state);
}

}  // namespace framework
