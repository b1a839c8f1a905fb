/*
 * Checks when sequence, parallel and action commands finish, with what result, and how long they
 * live. Three children finish when a test tells them to; Run() adds them to a macro command,
 * records its results in a list and returns a reference that does not own it. Complete() then lets
 * a frame pass and ends one child. The last test builds its commands from container bindings
 * instead and reads their order from the log.
 */
#include "framework/core/commands/action_command.h"
#include "framework/core/waiters/order.h"
#include "framework/core/waiters/waiters_controller.h"
#include "support/engine_test.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Completes when the test says so.
struct Manual : AbstractCommand {
  void OnExecute() override { ++runs; }
  using AbstractCommand::OnCompleted;
  int runs = 0;
};

class Commands : public testing_support::EngineTest {
 protected:
  /// Starts a macro command over `children` and lets go of it, so that it has to keep itself alive.
  template <class Macro>
  engine::Ref<Macro> Run() {
    const auto macro = std::make_shared<Macro>();
    for (const auto& child : children) macro->Add(child);
    // The callback holds a raw pointer, because a shared one stored inside the macro would make it
    // own itself and the later checks that it is gone would fail.
    macro->Then({&owner, [this, raw = macro.get()](bool result) {
                   EXPECT_TRUE(raw->IsCompleted());
                   results.push_back(result);
                 }});
    macro->Execute();
    return macro;
  }
  void Complete(int child, bool result) {
    // The frame in between makes the completion arrive from outside Execute().
    Step();
    children[child]->OnCompleted(result);
  }

  std::vector<std::shared_ptr<Manual>> children{std::make_shared<Manual>(), std::make_shared<Manual>(),
                                                std::make_shared<Manual>()};
  std::vector<bool> results;
  engine::Object owner;
};

TEST_F(Commands, EmptyMacroCommandsSucceedAtOnce) {
  // With nothing to add, both macros must report within Execute(), as no frame is stepped here.
  children.clear();
  Run<SequenceCommand>();
  Run<ParallelCommand>();
  EXPECT_THAT(results, ElementsAre(true, true));
}

TEST_F(Commands, ASequenceIgnoresARepeatedCompletionAndStopsAtAFailure) {
  const auto sequence = Run<SequenceCommand>();
  EXPECT_EQ(children[1]->runs, 0);
  Complete(0, true);
  // Were this counted as a second success, it would be taken for child 1 and start child 2 too
  // early.
  Complete(0, true);
  Complete(1, false);
  EXPECT_EQ(children[1]->runs, 1);
  EXPECT_EQ(children[2]->runs, 0);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Error on execute command Manual. Sequence command failed."));
  Step();
  EXPECT_FALSE(sequence);
}

TEST_F(Commands, AGroupSucceedsOnceWhenAllHave) {
  Run<ParallelCommand>();
  EXPECT_EQ(children[2]->runs, 1);
  Complete(2, true);
  Complete(0, true);
  EXPECT_THAT(results, IsEmpty());
  Complete(1, true);
  EXPECT_THAT(results, ElementsAre(true));
}

// Two failures give two results of false; the success of the last child adds no third.
TEST_F(Commands, AGroupReportsEveryFailureAndThenNeverSucceeds) {
  const auto group = Run<ParallelCommand>();
  Complete(0, false);
  Complete(1, false);
  Complete(2, true);
  EXPECT_THAT(results, ElementsAre(false, false));
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(2));
  Step();
  EXPECT_FALSE(group);
}

TEST_F(Commands, OneThatNeverCompletesEndsWithTheEngine) {
  auto command = std::make_shared<ActionCommand>(nullptr);
  const engine::Ref<ActionCommand> idle = command;
  // The temporary dies with this statement, so from here on the test owns nothing and `idle`
  // merely observes.
  std::exchange(command, nullptr)->Execute();
  Step(3);
  EXPECT_FALSE(idle->IsCompleted());
  StartEngine();
  EXPECT_FALSE(idle);
}

struct Waiter : engine::Object, IWaiter {
  explicit Waiter(std::string name) : name(std::move(name)) {}
  std::shared_ptr<AbstractCommand> GetWaiter() override {
    // An empty name stands for a waiter with nothing to run, which the loader has to skip.
    if (name.empty()) return nullptr;
    return std::make_shared<ActionCommand>(ActionCommand::Action(this, [this](const ActionCommand::Done& done) {
      engine::LogInfo("{}", name);
      done(true);
    }));
  }
  std::string name;
};

struct OrderedWaiter : Waiter, IOrder {
  using Waiter::Waiter;
  // The name doubles as the order, so the log shows it directly. "plain" has no order and is
  // expected between -50 and 7, where 0 would fall.
  int Order() const override { return std::stoi(name); }
};

TEST_F(Commands, WaitersRunInTheirOrderFromOneSequence) {
  engine::Container container;
  container.Bind<CustomMacroCommandsFactory>().As<MacroCommandsFactory>();
  container.Bind<SequenceCommand::Factory>();
  container.Bind<ParallelCommand::Factory>();
  for (const char* name : {"plain", ""}) container.BindInstance(std::make_shared<Waiter>(name)).As<IWaiter>();
  for (const char* name : {"7", "-50", "-3000"})
    container.BindInstance(std::make_shared<OrderedWaiter>(name)).As<IWaiter>();

  // With no flag bound, injection has already built the sequence.
  container.Create<WaitersController>()->GetWaitersLoader()->Execute();
  EXPECT_THAT(log.TakeInfos(), ElementsAre("Return existing waiter", "-3000", "-50", "plain", "7"));
}

}  // namespace
}  // namespace framework
