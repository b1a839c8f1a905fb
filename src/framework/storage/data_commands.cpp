/*
 * Saves and loads a model under its default key as commands that report completion. Loading first
 * asks whether a record is stored; if not, it saves the model as it stands and then reads it back,
 * so both paths end in ReadRecord. The model must be set before either command executes.
 */
#include "framework/storage/data_commands.h"

#include "framework/storage/data_model.h"

namespace framework {

using IPersistenceExtensions::GetDefaultSaveKey;

void SaveDataCommand::Inject(engine::Container& container) { storage = container.Resolve<IStorage>(); }

void SaveDataCommand::OnExecute() {
  storage->Save(*model, GetDefaultSaveKey(*model));
  OnCompleted(true);
}

void LoadDataCommand::Inject(engine::Container& container) {
  storage = container.Resolve<IStorage>();
  saveDataCommandFactory = container.Resolve<SaveDataCommand::Factory>();
}

void LoadDataCommand::OnExecute() {
  storage->HasProperty(GetDefaultSaveKey(*model)).Subscribe(this, [this](bool stored) {
    stored ? ReadRecord(false) : CreateRecord();
  });
}

void LoadDataCommand::CreateRecord() {
  const auto save = saveDataCommandFactory->Create(model);
  // SaveDataCommand completes inside its own OnExecute, so the handler is attached before Execute.
  save->Then({this, [this](bool saved) { saved ? ReadRecord(true) : OnCompleted(false); }});
  save->Execute();
}

void LoadDataCommand::ReadRecord(bool justCreated) {
  storage->Load(*model, GetDefaultSaveKey(*model)).Subscribe(this, [this, justCreated](bool loaded) {
    if (!loaded) model->KeepPersistence();
    // Set before OnCompleted so that completion handlers can already tell a new record from a
    // stored one.
    model->JustCreate = justCreated;
    OnCompleted(loaded);
  });
}

}  // namespace framework
