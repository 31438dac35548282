/*
 * Plays its steps strictly in order: Start enters the first, and each Update polls the current one
 * until it answers Next, then leaves it and enters its successor.
 */
#include "game/battle/game_step_machine.h"

#include "engine/core/errors.h"

namespace tamberlode {

void GameStepMachine::AddStep(std::shared_ptr<GameStep> step) {
    if (!step) throw NoneError("A step must not be null");
    m_steps.push_back(std::move(step));
}

void GameStepMachine::Start(const Callback<void()>& callback) {
    m_callback = callback;
    m_curStep = 0;
    if (!m_steps.empty()) m_steps.front()->EnterStep();
}

void GameStepMachine::Update() {
    if (m_curStep >= m_steps.size()) return;
    GameStep& step = *m_steps[m_curStep];
    if (step.UpdateStep() == GameStep::UpdateStepResult::Stay) return;

    step.ExitStep();
    // A step entered here gets its first UpdateStep on the next call. After the last step the
    // index equals the size, so further calls return early and the callback comes once per Start.
    if (++m_curStep < m_steps.size()) {
        m_steps[m_curStep]->EnterStep();
    } else {
        m_callback();
    }
}

}  // namespace tamberlode
