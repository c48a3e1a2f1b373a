/*
 * Exercises Ref and Event with listeners that leave, die or raise again in the middle of a call.
 * What they hear is gathered in a total or a string, so one comparison shows both who was called
 * and how often.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

struct Listener : Referable {
    void Hear(int amount) { total += amount; }
    void HearTwice(int amount) { total += 2 * amount; }

    int total = 0;
};

TEST(RefTest, EveryCopyReadsEmptyOnceTheTargetIsGone) {
    auto target = std::make_unique<Listener>();
    const Ref<Listener> ref = *target;
    const Ref<Referable> base = ref;
    EXPECT_EQ(base.Get(), target.get());

    target.reset();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_THROW(static_cast<void>(*ref), std::logic_error);
}

TEST(EventTest, AMethodListensOnceAndLeavesWithoutTheOthers) {
    Event<int> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::HearTwice);
    // Hear was subscribed twice but counts once, so 1 + 2 = 3; once it has left, raising 10 adds
    // 20 through HearTwice, which gives 23.
    event.Raise(1);
    EXPECT_EQ(listener.total, 3);

    event.Unsubscribe(&listener, &Listener::Hear);
    event.Raise(10);
    EXPECT_EQ(listener.total, 23);
}

TEST(EventTest, ARaiseWalksTheListAsItStoodButSkipsTheDead) {
    Event<> event;
    std::string heard;
    Listener first, leaver, joiner;
    auto doomed = std::make_unique<Listener>();
    event.Subscribe(&first, [&] {
        heard += 'f';
        event.Unsubscribe(&first);
        event.Unsubscribe(&leaver);
        event.Subscribe(&joiner, [&] { heard += 'j'; });
        doomed.reset();
    });
    event.Subscribe(doomed.get(), [&] { heard += 'd'; });
    event.Subscribe(&leaver, [&] { heard += 'l'; });

    // The first raise gives "fl": doomed has died, joiner came too late, and leaver is still
    // called though unsubscribed. The second raise adds the "j".
    event.Raise();
    event.Raise();
    EXPECT_EQ(heard, "flj");
    EXPECT_EQ(event.ListenerCount(), 2u);
    EXPECT_EQ(event.LiveListenerCount(), 1u);
}

TEST(EventTest, AListenerMayRaiseItAgainAndDestroyIt) {
    auto event = std::make_unique<Event<int>>();
    Listener first, second;
    // Raise(1) makes first raise 10, and that inner call destroys the event. Both raises still
    // reach second, first with 10 and then with 1, hence 11.
    event->Subscribe(&first, [&](int amount) { amount == 1 ? event->Raise(10) : event.reset(); });
    event->Subscribe(&second, &Listener::Hear);
    event->Raise(1);
    EXPECT_EQ(second.total, 11);
}

}  // namespace
}  // namespace tindrel
