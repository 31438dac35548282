/*
 * Checks an event bus whose keys are enumeration values or strings and whose handlers are
 * permanent or good for one dispatch. Handlers append their letter to a shared string, and the
 * helper Dispatch sends an event and takes that string away, so each expected text gives the order
 * of the calls. Both kinds of key are put through the same steps, which brings out where they
 * differ.
 */
#include "framework/services/global_event.h"

#include <gmock/gmock.h>

#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using namespace testing;

// Both enumerations hold the value 0, so a bus that looked at the number alone would mix up Rung
// and Blown.
enum class Bell { Rung };
DESCRIBE_ENUM(Bell, Rung)
enum class Horn { Blown };
DESCRIBE_ENUM(Horn, Blown)

constexpr bool kOnce = true;

std::string heard;

template <char letter>
void Hear(const Args& args) {
    heard += letter + (args.empty() ? "" : args[0].text());
}

void Break(const Args&) {
    throw Error("broken");
}

std::string Dispatch(const auto& key, const Args& args = {}) {
    GlobalEvent::DispatchEvent(key, args);
    return std::exchange(heard, "");
}

TEST(GlobalEvent, KeepsPermanentHandlersAndDropsUseOnceOnes) {
    const auto check = [](const auto& key) {
        GlobalEvent::AddEvent(key, &Hear<'o'>, kOnce);
        GlobalEvent::AddEvent(key, &Hear<'p'>);
        EXPECT_EQ(Dispatch(Horn::Blown), "");
        // Permanent handlers go first, although the use-once one was added before.
        EXPECT_EQ(Dispatch(key, {7}), "p7o7");
        EXPECT_EQ(Dispatch(key), "p");

        GlobalEvent::AddEvent(key, &Hear<'p'>, kOnce);
        // Takes away both the permanent p and the use-once p.
        GlobalEvent::RemoveEvent(key, &Hear<'p'>);
        EXPECT_EQ(Dispatch(key), "");

        for (const bool once : {true, false}) GlobalEvent::AddEvent(key, &Hear<'p'>, once);
        GlobalEvent::RemoveAllEvent();
        EXPECT_EQ(Dispatch(key), "");
    };
    check(Bell::Rung);
    check("Rung");
}

TEST(GlobalEvent, OnlyAPermanentHandlerOfAnEnumerationMayBeAddedTwice) {
    const LogSpy spy;
    for (const bool once : {true, true, false, false}) {
        GlobalEvent::AddEvent(Bell::Rung, &Hear<'a'>, once);
        GlobalEvent::AddEvent("knock", &Hear<'b'>, once);
    }
    // Of the two use-once additions one is refused with a warning, while both permanent ones
    // count: 2 + 1 calls. The string key refuses the second of either kind, hence 1 + 1.
    EXPECT_EQ(Dispatch(Bell::Rung), "aaa");
    EXPECT_EQ(Dispatch("knock"), "bb");
    EXPECT_THAT(spy.messages(LogType::Warning),
                ElementsAre("already existing EventType: Rung handle: EventHandle",
                            HasSubstr("knock"), HasSubstr("knock")));

    GlobalEvent::RemoveEvent(Bell::Rung, &Hear<'a'>);
    EXPECT_EQ(Dispatch(Bell::Rung), "a");
}

TEST(GlobalEvent, AnExceptionEndsOnlyThePermanentHandlersOfAnEnumeration) {
    const LogSpy spy;
    for (const bool once : {true, false}) {
        // Break comes first in the joined handle, so the letter is heard only if the bus goes on
        // after the exception.
        const EventHandle both = EventHandle(&Break) + (once ? &Hear<'o'> : &Hear<'p'>);
        GlobalEvent::AddEvent(Bell::Rung, both, once);
        GlobalEvent::AddEvent("knock", both, once);
    }
    EXPECT_EQ(Dispatch(Bell::Rung), "o");
    EXPECT_EQ(Dispatch("knock"), "po");
    EXPECT_THAT(spy.problems(), AllOf(SizeIs(4), Each("Error: broken")));
}

void LeaveAndInvite(const Args&) {
    GlobalEvent::RemoveEvent("knock", &LeaveAndInvite);
    GlobalEvent::AddEvent("knock", &Hear<'c'>, kOnce);
}

TEST(GlobalEvent, HandlersMayChangeAndUseTheBusWhileItWalks) {
    GlobalEvent::AddEvent("knock", &LeaveAndInvite, kOnce);
    GlobalEvent::AddEvent("knock", &Hear<'a'>, kOnce);
    // A use-once handler is off the bus before it runs, or this nested dispatch would call it
    // without end. Handlers b and c are heard once, whichever of the two walks reaches them.
    GlobalEvent::AddEvent(
        "knock", [](const Args&) { GlobalEvent::DispatchEvent("knock"); }, kOnce);
    GlobalEvent::AddEvent("knock", &Hear<'b'>, kOnce);
    EXPECT_EQ(Dispatch("knock"), "abc");

    GlobalEvent::AddEvent("knock", [](const Args&) { GlobalEvent::RemoveEvent("knock"); });
    GlobalEvent::AddEvent("knock", &Hear<'a'>);
    // The removal spares the walk under way, so a is still heard this time.
    EXPECT_EQ(Dispatch("knock"), "a");
    EXPECT_EQ(Dispatch("knock"), "");
}

}  // namespace
}  // namespace tamberlode
