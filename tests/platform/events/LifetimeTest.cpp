/*
 * Checks the order in which event listeners run and how long nodes live when handlers remove them.
 * Probes append their letters to one shared string, which each test compares with the order it
 * expects. ping() empties it before sending, so its result covers a single send.
 */
#include "platform/host/Runtime.h"
#include "platform/tween/Tween.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

using namespace thornvale;

namespace {

std::string heard;

/// Notes its letter when it is called, then does whatever the test has given it.
class Probe : public Container {
public:
    void init(char letter) { _letter = letter; }
    void tick(int priority = 0) { onFrame(&Probe::hear, priority); }
    void hear()
    {
        heard += _letter;
        if (action)
            action();
    }

    Callback action;

private:
    char _letter = '?';
};

// The caller has to keep the returned Ref: the stage gets a bare pointer, and a probe's listeners
// go when the probe does.
Ref<Probe> listening(char letter, int priority = 0)
{
    Ref<Probe> probe = make<Probe>(letter);
    Stage::instance().listen("ping", {probe.get(), &Probe::hear}, priority);
    return probe;
}

std::string ping()
{
    heard.clear();
    // Joined at run time, the name has another address than the literal used for listening, so a
    // match must go by content.
    Stage::instance().send(std::string("pi") + "ng");
    return heard;
}

} // namespace

TEST(Events, RunByPriorityThenSubscriptionAndOnlyOnce)
{
    const auto a = listening('a'), b = listening('b', 2), c = listening('c'), d = listening('d', 1);
    // Listening again neither doubles a nor moves it behind c, its equal in priority.
    Stage::instance().listen("ping", {a.get(), &Probe::hear});
    EXPECT_EQ(ping(), "bdac");
}

TEST(Events, AListenerAddedDuringASendWaitsAndARemovedOneDoesNotRun)
{
    const auto a = listening('a'), b = listening('b'), c = listening('c');
    Ref<Probe> late;
    a->action = [&] {
        Stage::instance().unlisten("ping", {b.get(), &Probe::hear});
        // The second send runs this handler again; without the check it would replace l.
        if (!late)
            late = listening('l', 5);
    };
    EXPECT_EQ(ping(), "ac");
    EXPECT_EQ(ping(), "lac");
}

TEST(Events, AListenerGoesWithItsOwnerEvenInsideItsOwnHandler)
{
    const int listeners = Object::liveListeners();
    Ref<Probe> a = listening('a'), b = listening('b');
    const Callback late = b->callback(&Probe::hear);
    Runtime::step();
    a->action = [&] {
        // Drops the test's hold on the probe whose handler is running; the lines after it must
        // still work.
        a.reset();
        b.reset();
        heard += "!";
    };
    EXPECT_EQ(ping(), "a!");
    late();
    EXPECT_EQ(heard, "a!");
    EXPECT_EQ(Object::liveListeners(), listeners);
}

TEST(Lifetime, ANodeThatRemovesItsParentLivesToTheEndOfTheFrame)
{
    Stage& stage = Stage::instance();
    const int objects = Object::liveObjects();
    Probe& parent = stage.addChild(make<Probe>('p'));
    Probe& child = parent.addChild(make<Probe>('c'));
    Runtime::step();
    // The higher priority lets the child remove its parent before the parent's turn. The parent is
    // still heard in that frame, and the two later frames add nothing.
    child.tick(1);
    parent.tick();
    child.action = [&] {
        parent.remove();
        child.remove();
        child.setX(5);
    };
    Runtime::step(3);
    EXPECT_EQ(heard, "cp");
    EXPECT_EQ(Object::liveObjects(), objects);
}

TEST(Lifetime, NoticesReachDescendantsWhateverTheirHandlersDo)
{
    const Ref<Probe> parent = make<Probe>('p');
    Probe& first = parent->addChild(make<Probe>('1'));
    Probe& second = parent->addChild(make<Probe>('2'));
    for (Probe* probe : {parent.get(), &first, &second})
        probe->listen(Event::ADDED, {probe, &Probe::hear});
    // The first child leaves while the notice is being passed down, yet its sibling must still get
    // it.
    first.action = [&] { first.remove(); };
    Stage::instance().addChild(parent);
    EXPECT_EQ(heard, "p12");

    Stage::instance().addChild(parent);
    EXPECT_EQ(heard, "p12") << "re-adding only reorders";

    second.listen(Event::REMOVED, {&second, &Probe::hear});
    Stage::instance().addChild(second);
    EXPECT_EQ(heard, "p1222") << "moving sends removed, then added";

    second.action = [&] { second.remove(); };
    second.remove();
    EXPECT_EQ(second.parent(), nullptr);
    EXPECT_EQ(Stage::instance().numChildren(), 1);
}
