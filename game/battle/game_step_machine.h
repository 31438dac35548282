// Plays a list of steps one after another, then calls back. Its owner calls Update once a frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace tamberlode {

class GameStep {
public:
    enum class UpdateStepResult { Stay, Next };

    virtual ~GameStep() = default;
    virtual void EnterStep() = 0;
    virtual UpdateStepResult UpdateStep() = 0;
    virtual void ExitStep() = 0;
};

class GameStepMachine {
public:
    void AddStep(std::shared_ptr<GameStep> step);
    // Without steps, the callback never comes.
    void Start(const Callback<void()>& callback);
    void Update();

private:
    Callback<void()> m_callback;
    std::vector<std::shared_ptr<GameStep>> m_steps;
    std::size_t m_curStep = 0;
};

}  // namespace tamberlode
