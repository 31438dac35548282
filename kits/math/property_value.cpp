/*
 * Keeps a chain of values in which the root's final value is its own value changed by the
 * modifiers behind it. SetData, Add and Unlink end in Calculation on the root, so a change to a
 * modifier shows in the root's m_FinalValue and not in the modifier's own.
 */
#include "kits/math/property_value.h"

#include <cmath>
#include <utility>

namespace tamberlode {
namespace {

constexpr float kToleranceTowardsRoot = 1e-5f;
constexpr float kToleranceTowardsTail = 1e-6f;

}  // namespace

// One by one: left to themselves, the destructors would nest as deep as the chain is long.
CPropertyValue::~CPropertyValue() {
    while (m_lpNext.use_count() == 1) m_lpNext = std::exchange(m_lpNext->m_lpNext, nullptr);
}

CPropertyValue& CPropertyValue::GetRoot() {
    CPropertyValue* node = this;
    while (node->m_lpPrev) node = node->m_lpPrev.get();
    return *node;
}

void CPropertyValue::SetData(float value) {
    m_Value = value;
    GetRoot().Calculation();
}

bool CPropertyValue::Increment(float value) {
    // A limit of 0 means no limit. A refused step leaves the value as it was.
    if (m_MaxData != 0 && m_Value + value > m_MaxData) return false;
    SetData(m_Value + value);
    return true;
}

bool CPropertyValue::Decrement(float value) {
    if (m_MinData != 0 && m_Value - value < m_MinData) return false;
    SetData(m_Value - value);
    return true;
}

CPropertyValue::Modifier CPropertyValue::Add(Modifier node) {
    // Only a root accepts modifiers, and it refuses null and itself.
    if (m_lpPrev || !node || node.get() == this) return nullptr;
    // A node taken out of a chain comes alone, because Unlink clears both its links. One that
    // heads a chain brings its followers along.
    if (node->m_lpPrev) node->Unlink();

    CPropertyValue* tail = this;
    while (tail->m_lpNext) tail = tail->m_lpNext.get();
    tail->m_lpNext = node;
    node->m_lpPrev = tail;
    Calculation();
    return node;
}

CPropertyValue::Modifier CPropertyValue::AddAs(eValueType type, const Modifier& node) {
    if (!Add(node)) return nullptr;
    node->m_eValueType = type;
    // Add has already calculated with the node's former type, so the sum is taken again.
    Calculation();
    return node;
}

CPropertyValue* CPropertyValue::Find(float value, eValueType type) {
    const auto matches = [&](const CPropertyValue& node, float tolerance) {
        return node.m_eValueType == type && std::abs(node.m_Value - value) < tolerance;
    };
    // Looks from this node back to the root first, so a match there wins over any further down the
    // chain.
    for (CPropertyValue* node = this; node; node = node->m_lpPrev.get()) {
        if (matches(*node, kToleranceTowardsRoot)) return node;
    }
    for (CPropertyValue* node = this; node; node = node->m_lpNext.get()) {
        if (matches(*node, kToleranceTowardsTail)) return node;
    }
    return nullptr;
}

bool CPropertyValue::Contains(const CPropertyValue& node) const {
    // This follows the links in one direction, so both orders are tried below.
    const auto reaches = [](const CPropertyValue* from, const CPropertyValue* to) {
        while (from && from != to) from = from->m_lpNext.get();
        return from != nullptr;
    };
    return reaches(this, &node) || reaches(&node, this);
}

void CPropertyValue::Unlink() {
    // Found before the links are cut, since GetRoot would stop at this node afterwards.
    CPropertyValue& root = GetRoot();
    const Ref<CPropertyValue> previous = std::exchange(m_lpPrev, nullptr);
    const Modifier next = std::exchange(m_lpNext, nullptr);
    if (next) next->m_lpPrev = previous;
    // This may be the last hold on this node, so no member is touched after it.
    if (previous) previous->m_lpNext = next;
    root.Calculation();
}

void CPropertyValue::Clear() {
    while (m_lpNext) m_lpNext->Unlink();
}

void CPropertyValue::Remove(CPropertyValue& node) {
    if (Contains(node)) node.Unlink();
}

void CPropertyValue::Remove(float value, eValueType type) {
    // Takes out one match at most, and does nothing without one.
    if (CPropertyValue* node = Find(value, type)) node->Unlink();
}

void CPropertyValue::Calculation() {
    m_FinalValue = m_Value;
    for (const CPropertyValue* node = m_lpNext.get(); node; node = node->m_lpNext.get()) {
        if (node->m_eValueType == eValueType::VALUE) m_FinalValue += node->m_Value;
        // A rate applies to the base and not to the running sum, so the order of modifiers does
        // not matter: base 100 with VALUE 20 and RATE 0.1 gives 130, not 132.
        if (node->m_eValueType == eValueType::RATE) m_FinalValue += m_Value * node->m_Value;
    }
}

}  // namespace tamberlode
