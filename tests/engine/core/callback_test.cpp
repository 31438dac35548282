/*
 * Checks in which order a callback's entries run, how they are removed, and what happens when the
 * list or an entry's owner changes in mid-call. Entries append letters to one shared string; Hear
 * clears it, runs the callback and returns the letters, so an expected string is the exact order
 * of calls.
 */
#include "engine/core/callback.h"

#include <gmock/gmock.h>

namespace tamberlode {
namespace {

std::string heard;

void Ping() {
    heard += "p";
}

struct Bell : Object {
    explicit Bell(char ringing) : note(ringing) {}
    void Ring() { heard += note; }
    void Knock() { heard += "k"; }
    char note;
};

std::string Hear(const Callback<void()>& callback) {
    heard.clear();
    callback();
    return heard;
}

TEST(Callback, RemovingTakesOutTheLastEqualEntry) {
    Bell a('a');
    Bell b('b');
    Callback<void()> list{&a, &Bell::Ring};
    list += &Ping;
    list += {&b, &Bell::Ring};
    list += {&a, &Bell::Ring};
    EXPECT_EQ(Hear(list), "apba");

    // Knock was never added for this bell, so this removes nothing; the owner and the method must
    // both match.
    list -= {&a, &Bell::Knock};
    list -= {&a, &Bell::Ring};
    EXPECT_EQ(Hear(list), "apb");
    list -= &Ping;
    EXPECT_EQ(Hear(list), "ab");
}

TEST(Callback, ALambdaEqualsOnlyItsOwnCopies) {
    const auto lambda = [] { heard += "l"; };
    const Callback<void()> kept = lambda;
    Callback<void()> list = kept;
    // Each conversion of the lambda makes an entry with an identity of its own, so this one
    // matches nothing in the list.
    list -= lambda;
    EXPECT_TRUE(list);
    list -= kept;
    EXPECT_FALSE(list);
}

TEST(Callback, MayBeChangedOrDestroyedWhileItRuns) {
    auto list = std::make_unique<Callback<void()>>();
    Bell late('z');
    *list += [&] {
        *list -= &Ping;
        *list += {&late, &Bell::Ring};
    };
    *list += &Ping;
    // A run works on the entries present when it began: Ping still sounds although just removed,
    // and the added bell waits for the next run.
    EXPECT_EQ(Hear(*list), "p");
    EXPECT_EQ(Hear(*list), "z");

    *list = [&] { list.reset(); };
    *list += &Ping;
    EXPECT_EQ(Hear(*list), "p");
}

TEST(Callback, AnEntryEndsWithItsOwnerEvenDuringTheCall) {
    auto bell = std::make_unique<Bell>('a');
    Callback<void()> list{bell.get(), &Bell::Ring};
    list += [&] { bell.reset(); };
    list += {bell.get(), [](Bell& owner) { owner.Knock(); }};
    // The third entry is skipped because the second has destroyed its owner.
    EXPECT_EQ(Hear(list), "a");
    EXPECT_EQ(Hear(list), "");
}

TEST(Callback, AnswersWithTheLastResultAndStopsAtAnException) {
    Callback<int(int)> list;
    EXPECT_EQ(list(1), 0);
    list += [](int n) { return n < 0 ? throw std::runtime_error("negative") : n + 1; };
    list += [](int n) { return n * 10; };
    // Both entries receive 2, not each other's results; the last one's 2 * 10 is the answer.
    EXPECT_EQ(list(2), 20);
    EXPECT_THROW(list(-1), std::runtime_error);
}

}  // namespace
}  // namespace tamberlode
