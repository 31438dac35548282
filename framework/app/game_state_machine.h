// A state machine whose states are named by the values of a described enumeration. The machine owns
// its states, and its owner steps it with Update. Handlers run unguarded.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/clock.h"

namespace tamberlode {

template <DescribedEnum T>
class GameStateMachine : public Object {
public:
    class GameState : public Object {
    public:
        using OnEnterHandler = Callback<void()>;
        using OnUpdateHandler = Callback<void()>;
        using OnExitHandler = Callback<void()>;

        GameState() = default;
        GameState(GameStateMachine& stateMachine, T stateName) { SetInfo(stateMachine, stateName); }

        T m_stateName{};
        Ref<GameStateMachine> m_fsm;
        // A timed state stops updating after its duration, and moves on if it has a next state.
        bool m_isTimeBased = false;
        Ref<GameState> m_nextState;
        float m_stateDuration = 0;
        float m_curTime = 0;
        OnEnterHandler OnEnter;
        OnUpdateHandler OnUpdate;
        OnExitHandler OnExit;

        void SetInfo(GameStateMachine& stateMachine, T stateName) {
            m_fsm = stateMachine;
            m_stateName = stateName;
        }

        // For subclasses; each runs after the handlers.
        virtual void Enter() {}
        virtual void Update() {}
        virtual void Exit() {}

        // For the machine.
        virtual void EnterState() {
            m_curTime = 0;
            OnEnter();
            Enter();
        }

        virtual void Execute() {
            m_curTime += clock::deltaTime();
            if (m_isTimeBased && clock::HasReached(m_curTime, m_stateDuration)) {
                if (m_nextState) m_fsm->ChangeState(m_nextState->m_stateName);
                return;
            }
            OnUpdate();
            Update();
        }

        virtual void ExitState() {
            OnExit();
            Exit();
        }
    };

    std::shared_ptr<GameState> m_curState;
    std::shared_ptr<GameState> m_preState;

    // Null when there is none.
    GameState* operator[](T stateName) const {
        const auto* entry = m_stateList.Find(stateName);
        return entry ? entry->get() : nullptr;
    }

    // Stores or replaces the entry, and leaves the state as it is.
    void SetState(T stateName, std::shared_ptr<GameState> state) {
        m_stateList[stateName] = std::move(state);
    }

    // Throws DuplicateKeyError for a name that has an entry.
    GameState& AddState(T stateName,
                        std::shared_ptr<GameState> state = std::make_shared<GameState>()) {
        if (!state) throw NoneError("No state was given for " + EnumName(stateName));
        GameState& added = *m_stateList.Add(stateName, std::move(state));
        added.SetInfo(*this, stateName);
        return added;
    }

    // A name without an entry is ignored. The current state may be entered again.
    void ChangeState(T newStateName) {
        const auto* entry = m_stateList.Find(newStateName);
        if (!entry) return;
        const std::shared_ptr<GameState> next = *entry;
        if (!next) {
            log::Error("FSM Error could not change to state:" + EnumName(newStateName));
            return;
        }
        next->m_fsm = this;
        if (const auto leaving = m_curState) leaving->ExitState();
        m_preState = std::exchange(m_curState, next);
        next->EnterState();
    }

    T GetCurStateName() const {
        if (!m_curState) throw NoneError("The state machine is in no state");
        return m_curState->m_stateName;
    }

    bool IsInState(const GameState* checkState) const { return checkState == m_curState.get(); }

    virtual void Update() {
        // The copy keeps the state alive should a handler replace it.
        if (const auto current = m_curState) current->Execute();
    }

private:
    OrderedMap<T, std::shared_ptr<GameState>> m_stateList;
};

}  // namespace tamberlode
