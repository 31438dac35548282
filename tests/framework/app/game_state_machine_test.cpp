#include "framework/app/game_state_machine.h"

#include <gmock/gmock.h>

#include "tests/support/frames.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using namespace testing;

enum class Lamp { Dark, Lit, Broken, Missing };
DESCRIBE_ENUM(Lamp, Dark, Lit, Broken, Missing)

using Machine = GameStateMachine<Lamp>;

std::string story;

struct TellingState : Machine::GameState {
    void Enter() override { story += "enter "; }
    void Update() override { story += "update "; }
    void Exit() override { story += "exit "; }
};

TEST(GameStateMachine, ATimedStateRunsHandlersFirstAndThenMovesOn) {
    Machine machine;
    Machine::GameState& lit = machine.AddState(Lamp::Lit, std::make_shared<TellingState>());
    lit.OnEnter += [] { story += "+"; };
    lit.OnUpdate += [] { story += "*"; };
    lit.OnExit += [] { story += "-"; };
    lit.m_isTimeBased = true;
    lit.m_stateDuration = 0.05f;
    const auto run = [&] {
        story.clear();
        machine.ChangeState(Lamp::Lit);
        for (int i = 0; i < 5; ++i) {
            RunFrames();
            machine.Update();
        }
        return story;
    };

    EXPECT_EQ(run(), "+enter *update *update ");
    EXPECT_TRUE(machine.IsInState(&lit));

    lit.m_nextState = machine.AddState(Lamp::Dark);
    EXPECT_EQ(run(), "-exit +enter *update *update -exit ");
    EXPECT_EQ(machine.GetCurStateName(), Lamp::Dark);
    EXPECT_EQ(machine.m_preState.get(), &lit);
}

TEST(GameStateMachine, StaysWhereItIsForANameWithoutAState) {
    const LogSpy spy;
    Machine machine;
    EXPECT_THROW(machine.GetCurStateName(), NoneError);
    machine.AddState(Lamp::Dark);
    EXPECT_THROW(machine.AddState(Lamp::Dark), DuplicateKeyError);
    machine.SetState(Lamp::Broken, nullptr);
    EXPECT_EQ(machine[Lamp::Missing], nullptr);

    for (const Lamp name : {Lamp::Dark, Lamp::Broken, Lamp::Missing}) machine.ChangeState(name);

    EXPECT_EQ(machine.GetCurStateName(), Lamp::Dark);
    EXPECT_THAT(spy.problems(), ElementsAre("FSM Error could not change to state:Broken"));
}

}  // namespace
}  // namespace tamberlode
