// An attribute with a chain of modifiers, which keeps its final value up to date.
//
//     CPropertyValue attack(100);
//     const auto ring = attack.AddValue(20);
//     attack.AddRate(0.5f);  // GetFinalData() is 100 + 20 + 100 * 0.5
//     ring->Remove();
//
// The first node, the root, holds the base value. Each node keeps the next one alive, so a modifier
// lasts while it is in a chain or somebody holds it.
#pragma once

#include <memory>

#include "engine/core/describe.h"
#include "engine/core/object.h"

namespace tamberlode {

class CPropertyValue : public Object {
public:
    // VALUE is a flat amount and RATE a fraction of the base. The others have no effect.
    enum class eValueType { NONE = 0, VALUE = 2, RATE = 3, FINAL_RATE = 4 };
    using Modifier = std::shared_ptr<CPropertyValue>;

    explicit CPropertyValue(float value) : m_Value(value), m_FinalValue(value) {}
    CPropertyValue(const CPropertyValue&) = delete;
    CPropertyValue& operator=(const CPropertyValue&) = delete;
    ~CPropertyValue() override;

    float GetData() const { return m_Value; }
    // Means something only on the root.
    float GetFinalData() const { return m_FinalValue; }
    CPropertyValue& GetRoot();

    void SetData(float value);
    // The first holds for increments, the second for decrements. 0 is no bound.
    void SetMaxData(float value) { m_MaxData = value; }
    void SetMinData(float value) { m_MinData = value; }
    // False, changing nothing, when the step would pass its bound.
    bool Increment(float value = 1);
    bool Decrement(float value = 1);

    // Only a root takes modifiers; any other node answers none. A node that is a modifier already
    // leaves its old place.
    Modifier Add(Modifier node);
    Modifier AddValue(float value) { return AddValue(std::make_shared<CPropertyValue>(value)); }
    Modifier AddRate(float value) { return AddRate(std::make_shared<CPropertyValue>(value)); }
    Modifier AddValue(const Modifier& node) { return AddAs(eValueType::VALUE, node); }
    Modifier AddRate(const Modifier& node) { return AddAs(eValueType::RATE, node); }

    // Looks from this node back to the root, then on to the tail. The root is a VALUE too, so it
    // can be found, and removed by value, like any other node.
    CPropertyValue* Find(float value, eValueType type);
    bool Contains(const CPropertyValue& node) const;

    void Unlink();
    // Unlinks every node after this one.
    void Clear();
    void Remove() { Unlink(); }
    // Does nothing for a node of another chain.
    void Remove(CPropertyValue& node);
    void Remove(float value, eValueType type);
    void RemoveValue(float value) { Remove(value, eValueType::VALUE); }
    void RemoveRate(float value) { Remove(value, eValueType::RATE); }

    // Works out this node's final value, with its own value as the base.
    void Calculation();

    // A change made here shows after the root's next Calculation.
    eValueType m_eValueType = eValueType::VALUE;

private:
    Modifier AddAs(eValueType type, const Modifier& node);

    Modifier m_lpNext;
    Ref<CPropertyValue> m_lpPrev;
    float m_Value;
    float m_FinalValue;
    float m_MaxData = 0;
    float m_MinData = 0;
};
DESCRIBE_ENUM(CPropertyValue::eValueType, NONE, VALUE, RATE, FINAL_RATE)

}  // namespace tamberlode
