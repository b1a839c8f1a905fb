/*
 * Lets a script choose how ads turn out, and sets the distribution channel once the game has
 * booted.
 */
#include "engine/scene/scene.h"
#include "flow/distributor/stand_in_distributor.h"
#include "playtest/features.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using flow::StandInDistributor;

StandInDistributor& Distributor() { return *engine::Ref(engine::Scenes::Get<StandInDistributor>()); }

}  // namespace

void AddDistributorCommands(Session& session) {
  session.AddCommand("ads OUTCOME", [](const Arguments& in) {
    // The position of the word is cast to the outcome, so the words must keep the order of the
    // enum.
    Distributor().outcome = static_cast<StandInDistributor::Outcome>(in.Choice(0, {"watched", "skipped", "unready"}));
  });
  if (session.options.channel.empty()) return;
  // The game asks for the channel in its first frame.
  session.afterBoot.push_back([&session] { Distributor().config->channel = session.options.channel; });
}

}  // namespace playtest
