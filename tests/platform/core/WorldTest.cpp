// The engine's object model and frame loop: callback order, activation, scheduling,
// routines, scene loads and destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/Avanzar.h"
#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using engine::Component;
using engine::GameObject;
using engine::Routine;
using engine::World;

namespace {

// Records every callback it receives into a shared journal, tagged with its object's name.
struct Journal {
    // Kept in order of arrival over every object that shares the journal, so the order between
    // objects can be checked too.
    std::vector<std::string> lines;
    void add(const Component& c, const std::string& what) { lines.push_back(c.gameObject().name() + "." + what); }
    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // Position of the first match, or -1 when the line is absent.
    long indexOf(const std::string& line) const {
        auto it = std::find(lines.begin(), lines.end(), line);
        return it == lines.end() ? -1 : it - lines.begin();
    }
};

// Does nothing but write a line per callback, so the journal's order is the order in which the
// world made the calls. The journal is held by reference, which lets several recorders share one.
class Recorder : public Component {
public:
    explicit Recorder(Journal& journal) : journal_(journal) {}
    void awake() override { journal_.add(*this, "awake"); }
    void onEnable() override { journal_.add(*this, "onEnable"); }
    void start() override { journal_.add(*this, "start"); }
    void fixedUpdate() override { journal_.add(*this, "fixedUpdate"); }
    void update() override { journal_.add(*this, "update"); }
    void lateUpdate() override { journal_.add(*this, "lateUpdate"); }
    void onDisable() override { journal_.add(*this, "onDisable"); }
    void onDestroy() override { journal_.add(*this, "onDestroy"); }
    // Not an engine callback: the tests pass it to invoke to see where delayed calls fall in a
    // frame.
    void tick() { journal_.add(*this, "tick"); }

private:
    Journal& journal_;
};

TEST(World, FirstFrameRunsCallbacksInFrameOrder) {
    World world;
    Journal journal;
    GameObject& ship = world.createObject("ship");
    auto& recorder = ship.addComponent<Recorder>(journal);
    recorder.invoke(&Recorder::tick, 0.0f);
    // Adding a component to an active object wakes and enables it at once. start waits for the
    // first frame, and so does the call with no delay.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"ship.awake", "ship.onEnable"}));

    // Three frames of 1/60 s hold two physics steps of 0.02 s.
    fixtures::avanzarFrames(world, 1);
    // No fixedUpdate yet: one frame of 0.0167 s is short of the 0.02 s a physics step needs.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"ship.awake", "ship.onEnable", "ship.start", "ship.update",
                                                       "ship.tick", "ship.lateUpdate"}));
    fixtures::avanzarFrames(world, 2);
    // Time left over is carried on: 0.033 s after the second frame gives one step, 0.05 s after
    // the third gives the other.
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "ship.fixedUpdate"), 2);
    // The last two lines are the third frame's update and lateUpdate, and physics must have come
    // before them.
    EXPECT_LT(journal.indexOf("ship.fixedUpdate"), journal.lines.size() - 2);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "ship.start"), 1);
}

TEST(World, AFrameRunsPhysicsBeforeUpdateAndCallsAndRoutinesBeforeLateUpdate) {
    World world;
    Journal journal;
    struct Ordered : Recorder {
        using Recorder::Recorder;
        // The journal comes in as a parameter because Recorder keeps its own private.
        Routine wait(Journal& j) {
            co_await engine::nextFrame();
            j.lines.push_back("x.routine");
        }
    };
    auto& recorder = world.createObject("x").addComponent<Ordered>(journal);
    // Gets start out of the way, so the frame measured below holds just the callbacks that repeat.
    fixtures::avanzarFrames(world, 1);
    recorder.startRoutine(recorder.wait(journal));
    recorder.invoke(&Recorder::tick, 0.0f);
    journal.lines.clear();
    // The 0.0167 s left from the first frame and these 0.02 s make 0.0367 s, enough for one step
    // and not for two.
    world.step(0.02);  // exactly one physics step
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"x.fixedUpdate", "x.update", "x.tick", "x.routine",
                                                       "x.lateUpdate"}));
}

TEST(World, SceneLoadCreatesEveryObjectBeforeAnyAwake) {
    World world;
    Journal journal;
    std::vector<std::string> seenAtAwake;
    // Looks, while waking, for an object the scene builder creates after its own.
    struct Looker : Component {
        std::vector<std::string>* seen;
        void awake() override {
            seen->push_back(world().find("second") ? "second present" : "second missing");
        }
    };
    world.scenes().add("test", [&](World& w) {
        auto& first = w.createObject("first");
        first.addComponent<Recorder>(journal);
        // The pointer can be set after addComponent because awake is held back until the builder
        // has returned.
        first.addComponent<Looker>().seen = &seenAtAwake;
        EXPECT_TRUE(journal.lines.empty());  // nothing wakes while the scene is being built
        w.createObject("second").addComponent<Recorder>(journal);
    });
    ASSERT_TRUE(world.loadSceneNow("test"));
    EXPECT_EQ(seenAtAwake, std::vector<std::string>{"second present"});
    // Two passes over the scene: every awake, then every onEnable. An object made outside a scene
    // load gets both together, inside addComponent.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"first.awake", "second.awake", "first.onEnable", "second.onEnable"}));
    EXPECT_EQ(world.scenes().activeScene(), "test");
}

TEST(World, ActivationReachesDescendantsOnly) {
    World world;
    Journal journal;
    GameObject& root = world.createObject("root");
    GameObject& child = world.createObject("child", &root.transform());
    GameObject& grandchild = world.createObject("grandchild", &child.transform());
    GameObject& sibling = world.createObject("sibling");
    for (GameObject* o : {&root, &child, &grandchild, &sibling}) o->addComponent<Recorder>(journal);
    journal.lines.clear();

    root.setActive(false);
    // Parents are told before their children, and the sibling hears nothing.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"root.onDisable", "child.onDisable", "grandchild.onDisable"}));
    EXPECT_FALSE(grandchild.activeInHierarchy());
    // activeSelf is the object's own switch, untouched by the root's; activeInHierarchy also asks
    // the ancestors.
    EXPECT_TRUE(grandchild.activeSelf());

    journal.lines.clear();
    child.setActive(false);  // already inactive in the hierarchy: nothing to tell
    root.setActive(true);
    // The child's own switch is off, so the root's return stops there and the grandchild stays
    // inactive as well.
    EXPECT_EQ(journal.lines, std::vector<std::string>{"root.onEnable"});
    child.setActive(true);
    // The journal was not cleared in between, hence the root's line still at the front.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"root.onEnable", "child.onEnable", "grandchild.onEnable"}));
}

TEST(World, ObjectCreatedInactiveWakesWhenFirstActivated) {
    World world;
    Journal journal;
    GameObject& box = world.createObject("box");
    // Must come before addComponent, which would otherwise wake the recorder on the spot.
    box.setActive(false);
    box.addComponent<Recorder>(journal);
    fixtures::avanzarFrames(world, 2);
    EXPECT_TRUE(journal.lines.empty());
    box.setActive(true);
    fixtures::avanzarFrames(world, 1);
    EXPECT_EQ(journal.lines.front(), "box.awake");
    EXPECT_TRUE(journal.has("box.start"));
}

TEST(World, DisabledComponentGetsNoUpdates) {
    World world;
    Journal journal;
    auto& recorder = world.createObject("a").addComponent<Recorder>(journal);
    // The recorder has already woken; switching it off before any frame puts off its start.
    recorder.setEnabled(false);
    fixtures::avanzarFrames(world, 3);
    EXPECT_FALSE(journal.has("a.update"));
    EXPECT_FALSE(journal.has("a.start"));
    recorder.setEnabled(true);
    fixtures::avanzarFrames(world, 1);
    // The start that was held back is not lost: it comes with the first frame in which the
    // component is enabled.
    EXPECT_TRUE(journal.has("a.start"));
    EXPECT_TRUE(journal.has("a.update"));
}

// Works only late in the frame; what it inherits does the rest, or nothing.
class LateOnly : public Component {
public:
    explicit LateOnly(Journal& journal) : journal_(journal) {}
    void lateUpdate() override { journal_.add(*this, "lateUpdate"); }

private:
    Journal& journal_;
};
class LateAndEarly final : public LateOnly {
public:
    explicit LateAndEarly(Journal& journal) : LateOnly(journal), journal_(journal) {}
    void update() override { journal_.add(*this, "update"); }

private:
    Journal& journal_;
};

// The frame skips components with nothing to do in a callback; the others keep their order
// frame after frame, whether their work is their own or inherited, and one that was off rejoins.
TEST(World, EachCallbackRunsItsWorkersInCreationOrderWhateverTheIdleOnesBetween) {
    World world;
    Journal journal;
    auto& a = world.createObject("a").addComponent<Recorder>(journal);
    world.createObject("idle").addComponent<Component>();
    world.createObject("b").addComponent<LateOnly>(journal);
    world.createObject("c").addComponent<LateAndEarly>(journal);
    a.setEnabled(false);
    fixtures::avanzarFrames(world, 2);
    a.setEnabled(true);
    journal.lines.clear();
    for (int frame = 0; frame < 2; ++frame) {
        fixtures::avanzarFrames(world, 1);
        std::vector<std::string> frameLines;
        for (const auto& line : journal.lines)
            if (line.find("fixed") == std::string::npos && line.find("start") == std::string::npos) frameLines.push_back(line);
        EXPECT_EQ(frameLines, (std::vector<std::string>{"a.update", "c.update", "a.lateUpdate", "b.lateUpdate",
                                                        "c.lateUpdate"}))
            << "frame " << frame;
        journal.lines.clear();
    }
}

// Records its update, then switches the components it was given off or on, and takes those
// it was given off the update walk or puts them back (as one with nothing to do for a while
// does to itself).
class Switcher final : public Component {
public:
    explicit Switcher(Journal& journal) : journal_(journal) {}
    std::vector<std::pair<Component*, bool>> switches;
    std::vector<std::pair<Switcher*, bool>> rests;
    void rest(bool resting) { setUpdateResting(resting); }
    void update() override {
        journal_.add(*this, "update");
        for (auto [target, enabled] : switches) target->setEnabled(enabled);
        for (auto [target, resting] : rests) target->rest(resting);
        switches.clear();
        rests.clear();
    }

private:
    Journal& journal_;
};

// `count` switchers on objects named "0", "1", ..., through their first frame.
std::vector<Switcher*> startedSwitchers(World& world, Journal& journal, int count) {
    std::vector<Switcher*> switchers;
    for (int i = 0; i < count; ++i)
        switchers.push_back(&world.createObject(std::to_string(i)).addComponent<Switcher>(journal));
    fixtures::avanzarFrames(world, 1);
    return switchers;
}

// The updates the next frame runs, in order.
std::vector<std::string> updatesOfNextFrame(World& world, Journal& journal) {
    journal.lines.clear();
    fixtures::avanzarFrames(world, 1);
    std::vector<std::string> updates;
    for (const auto& line : journal.lines)
        if (line.ends_with(".update")) updates.push_back(line);
    return updates;
}

// Switching components off and on in the middle of the update walk: each of the others is
// called at its own turn if it is on by then, and never twice in a frame.
TEST(World, ComponentsSwitchedDuringTheWalkKeepTheirTurn) {
    struct Case {
        const char* name;
        int switcher;  // which of the four does the switching
        std::vector<std::pair<int, bool>> switches;
        std::vector<std::string> updates;
    };
    const std::vector<std::string> all = {"0.update", "1.update", "2.update", "3.update"};
    const std::vector<Case> cases = {
        {"a later one off", 0, {{2, false}}, {"0.update", "1.update", "3.update"}},
        {"a later one off and on again", 0, {{2, false}, {2, true}}, all},
        {"an earlier one off and on again", 2, {{0, false}, {0, true}}, all},
        {"itself off", 1, {{1, false}}, all},
        {"an earlier one and itself off", 2, {{0, false}, {2, false}}, all},
        {"itself and the next off, the next on again", 1, {{1, false}, {2, false}, {2, true}}, all},
        {"itself and the next off", 1, {{1, false}, {2, false}}, {"0.update", "1.update", "3.update"}},
    };
    for (const Case& c : cases) {
        World world;
        Journal journal;
        const std::vector<Switcher*> four = startedSwitchers(world, journal, 4);
        for (auto [target, enabled] : c.switches) four[c.switcher]->switches.emplace_back(four[target], enabled);
        EXPECT_EQ(updatesOfNextFrame(world, journal), c.updates) << c.name;
    }
}

// A resting component is passed by; one put back in the middle of the walk is called at its
// own turn if that is still to come, and from the next frame if it has gone; switching it off
// and on keeps it resting, and one put back while off is called once it is on again.
TEST(World, RestingComponentsArePassedByAndComeBackAtTheirTurn) {
    struct Case {
        const char* name;
        int switcher;  // which of the four rests or wakes the others in the second frame
        int restingBefore;  // the one resting before it, or -1
        std::vector<std::pair<int, bool>> rests;
        std::vector<std::string> second, third;  // the updates of the second and third frames
    };
    const std::vector<std::string> all = {"0.update", "1.update", "2.update", "3.update"};
    const std::vector<std::string> no2 = {"0.update", "1.update", "3.update"};
    const std::vector<std::string> no0 = {"1.update", "2.update", "3.update"};
    const std::vector<Case> cases = {
        {"a later one rests", 0, -1, {{2, true}}, no2, no2},
        {"an earlier one rests", 2, -1, {{0, true}}, all, no0},
        {"itself rests", 2, -1, {{2, true}}, all, no2},
        {"a later one rests and wakes", 0, -1, {{2, true}, {2, false}}, all, all},
        {"a resting later one wakes", 0, 3, {{3, false}}, all, all},
        {"a resting earlier one wakes", 2, 0, {{0, false}}, no0, all},
    };
    for (const Case& c : cases) {
        World world;
        Journal journal;
        const std::vector<Switcher*> four = startedSwitchers(world, journal, 4);
        if (c.restingBefore >= 0) four[c.restingBefore]->rest(true);
        for (auto [target, resting] : c.rests) four[c.switcher]->rests.emplace_back(four[target], resting);
        EXPECT_EQ(updatesOfNextFrame(world, journal), c.second) << c.name;
        EXPECT_EQ(updatesOfNextFrame(world, journal), c.third) << c.name;
    }

    World world;
    Journal journal;
    auto& resting = world.createObject("resting").addComponent<Switcher>(journal);
    auto& woken = world.createObject("woken").addComponent<Switcher>(journal);
    fixtures::avanzarFrames(world, 1);
    resting.rest(true);
    woken.rest(true);
    resting.setEnabled(false);
    woken.setEnabled(false);
    woken.rest(false);
    resting.setEnabled(true);
    woken.setEnabled(true);
    EXPECT_EQ(updatesOfNextFrame(world, journal), std::vector<std::string>{"woken.update"});
}

// Workers switched off in one frame and on again in a later one (or destroyed meanwhile)
// are called in creation order again, however many of them were off at once.
TEST(World, WorkersSwitchedOffForFramesComeBackInCreationOrder) {
    struct Case {
        const char* name;
        std::vector<int> off;        // switched off after the first frame
        int destroyed;               // destroyed while off, or -1
        std::vector<int> on;         // switched on again after the second frame, in this order
        std::vector<int> second, third;  // the workers the second and third frames update
    };
    const std::vector<Case> cases = {
        {"two off, then on again", {1, 4}, -1, {4, 1}, {0, 2, 3, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"most off, then some on again", {0, 1, 2, 3, 5, 6}, -1, {6, 0, 3}, {4, 7}, {0, 3, 4, 6, 7}},
        {"one destroyed while off", {2, 5}, 2, {5}, {0, 1, 3, 4, 6, 7}, {0, 1, 3, 4, 5, 6, 7}},
        {"all off, then all on again", {7, 6, 5, 4, 3, 2, 1, 0}, -1, {3, 7, 0, 5, 1, 6, 2, 4}, {},
         {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    const auto names = [](const std::vector<int>& workers) {
        std::vector<std::string> updates;
        for (int w : workers) updates.push_back(std::to_string(w) + ".update");
        return updates;
    };
    for (const Case& c : cases) {
        World world;
        Journal journal;
        const std::vector<Switcher*> eight = startedSwitchers(world, journal, 8);
        for (int w : c.off) eight[w]->setEnabled(false);
        if (c.destroyed >= 0) world.destroy(eight[c.destroyed]->gameObject());
        EXPECT_EQ(updatesOfNextFrame(world, journal), names(c.second)) << c.name;
        for (int w : c.on) eight[w]->setEnabled(true);
        EXPECT_EQ(updatesOfNextFrame(world, journal), names(c.third)) << c.name;
    }
}

TEST(World, FindSeesOnlyActiveObjectsInCreationOrder) {
    World world;
    // Created first and inactive, so a lookup that ignored activity would return this one.
    GameObject& hidden = world.createObject("Jugador");
    hidden.setTag("Jugador");
    hidden.setActive(false);
    GameObject& parent = world.createObject("folder");
    GameObject& ship = world.createObject("Jugador", &parent.transform());
    ship.setTag("Jugador");
    GameObject& other = world.createObject("Jugador");
    other.setTag("Jugador");

    EXPECT_EQ(world.find("Jugador"), &ship);
    EXPECT_EQ(world.findWithTag("Jugador"), &ship);
    EXPECT_EQ(world.findAllWithTag("Jugador"), (std::vector<GameObject*>{&ship, &other}));
    parent.setActive(false);
    // The ship's own switch is still on, but its folder is inactive; the next match in creation
    // order answers instead.
    EXPECT_EQ(world.find("Jugador"), &other);
    EXPECT_EQ(world.find("nobody"), nullptr);
}

TEST(World, DestroyTakesEffectAtTheEndOfTheFrame) {
    World world;
    Journal journal;
    GameObject& parent = world.createObject("parent");
    GameObject& child = world.createObject("child", &parent.transform());
    parent.addComponent<Recorder>(journal);
    child.addComponent<Recorder>(journal);
    // Handles, unlike references, can still be asked after the object is freed: they then turn
    // false.
    auto parentHandle = parent.handle();
    auto childHandle = child.handle();

    struct Killer : Component {
        engine::Handle<GameObject> target;
        bool sawTargetAfterDestroy = false;
        void update() override {
            // Once the target is gone, get() gives null and the destroy is not repeated.
            if (GameObject* t = target.get()) {
                world().destroy(*t);
                // Asked straight after destroy: the object must still be there, since freeing it
                // waits for the end of the frame.
                sawTargetAfterDestroy = target.get() != nullptr;
            }
        }
    };
    auto& killer = world.createObject("killer").addComponent<Killer>();
    killer.target = parentHandle;
    fixtures::avanzarFrames(world, 1);

    EXPECT_TRUE(killer.sawTargetAfterDestroy);
    EXPECT_FALSE(parentHandle);
    // Destroying the parent takes the child with it, though nobody named the child.
    EXPECT_FALSE(childHandle);
    EXPECT_TRUE(journal.has("parent.lateUpdate"));  // the doomed object still finished its frame
    EXPECT_LT(journal.indexOf("child.onDisable"), journal.indexOf("child.onDestroy"));
    EXPECT_EQ(world.find("child"), nullptr);
    // What remains is the killer.
    EXPECT_EQ(world.objects().size(), 1u);
}

TEST(World, ACallbackThatChangesADyingTreeLeavesNothingHalfFreed) {
    World world;
    // Its onDestroy does what a teardown finds hardest: it adds a component to the dying object,
    // gives that object a new child, and destroys another object that may be dying too.
    struct Meddler : Component {
        engine::Handle<GameObject> other;
        void onDestroy() override {
            gameObject().addComponent<Meddler>();  // grows the component list being walked
            world().createObject("late child", &transform());
            if (GameObject* o = other.get()) world().destroy(*o);
        }
    };
    world.scenes().add("harbour", [](World& w) {
        auto& a = w.createObject("a").addComponent<Meddler>();
        auto& b = w.createObject("b").addComponent<Meddler>();
        // Each holds the other's handle, so whichever is torn down first reaches for its partner
        // during the same scene change.
        a.other = b.gameObject().handle();
        b.other = a.gameObject().handle();
    });
    world.scenes().add("open sea", [](World& w) { w.createObject("buoy"); });
    world.loadSceneNow("harbour");
    world.loadSceneNow("open sea");  // each leaving root destroys the other from its onDestroy
    fixtures::avanzarFrames(world, 2);
    // Neither the old roots nor the late children may be left beside the new scene's object.
    ASSERT_EQ(world.objects().size(), 1u);
    EXPECT_EQ(world.objects().front()->name(), "buoy");

    // The same meddling again, now through an ordinary destroy at the end of a frame and with no
    // partner to reach for.
    GameObject& wreck = world.createObject("wreck");
    wreck.addComponent<Meddler>();
    world.destroy(wreck);
    fixtures::avanzarFrames(world, 1);
    EXPECT_EQ(world.find("late child"), nullptr);
    EXPECT_EQ(world.objects().size(), 1u);
}

TEST(World, AChildTakenFromADoomedParentThatFrameIsSpared) {
    World world;
    GameObject& parent = world.createObject("parent");
    GameObject& child = world.createObject("child", &parent.transform());
    world.destroy(parent);
    // The mark reaches the children at once, although freeing comes later.
    EXPECT_TRUE(child.destroyPending());
    child.transform().setParent(nullptr);
    // The child was doomed just through its parent, so leaving that parent clears the mark.
    EXPECT_FALSE(child.destroyPending());
    fixtures::avanzarFrames(world, 1);
    EXPECT_EQ(world.find("child"), &child);
    // Being spared once does not protect it: a destroy of its own still works, and with the parent
    // gone since the earlier frame the world ends up empty.
    world.destroy(child);
    fixtures::avanzarFrames(world, 1);
    EXPECT_TRUE(world.objects().empty());
}

TEST(World, ASceneLoadAskedForFromAnUpdateWaitsForTheEndOfTheFrame) {
    World world;
    Journal journal;
    struct Loader : Component {
        // The loader belongs to the scene being replaced; loading on the spot would destroy it in
        // the middle of its own update.
        void update() override { world().loadSceneNow("next"); }
    };
    world.scenes().add("next", [](World& w) { w.createObject("new"); });
    world.createObject("loader").addComponent<Loader>();
    world.createObject("old").addComponent<Recorder>(journal);
    fixtures::avanzarFrames(world, 1);
    EXPECT_TRUE(journal.has("old.lateUpdate"));  // the frame finished over the old objects
    EXPECT_NE(world.find("new"), nullptr);
    EXPECT_EQ(world.find("old"), nullptr);
}

TEST(World, ExceptionFromACallbackIsLoggedAndTheFrameGoesOn) {
    World world;
    // Keeps what is logged, so the test can search it afterwards.
    world.log().startCapture();
    Journal journal;
    struct Thrower : Component {
        void update() override { throw std::runtime_error("broken hull"); }
    };
    world.createObject("bad").addComponent<Thrower>();
    world.createObject("good").addComponent<Recorder>(journal);
    fixtures::avanzarFrames(world, 2);
    // One update for each of the two frames: the other object's exception cost it neither.
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "good.update"), 2);
    EXPECT_TRUE(world.log().contains("bad/"));
    // The entry names the component's type and the callback along with the exception's message,
    // enough to find the culprit.
    EXPECT_TRUE(world.log().contains("Thrower.update: broken hull"));
}

// ---------------------------------------------------------------- delayed calls

class Timers : public Component {
public:
    // Most entries end in the number of the frame that ran the call, as in "a@30", so one
    // comparison covers both order and timing.
    std::vector<std::string> fired;
    void a() { fired.push_back("a@" + std::to_string(world().time().frameCount())); }
    void b() { fired.push_back("b@" + std::to_string(world().time().frameCount())); }
    void selfCancel() {
        fired.push_back("self");
        // Cancels the very call that is running, which must also end its repetition.
        cancelInvoke(&Timers::selfCancel);
    }
    void cancelOther() {
        fired.push_back("cancelOther");
        cancelInvoke(&Timers::b);
    }
    void reschedule() {
        fired.push_back("reschedule@" + std::to_string(world().time().frameCount()));
        // The entry is added before the size is looked at: after the first and second calls the
        // size is 1 and 2 and another is asked for, after the third it is 3 and the chain ends.
        if (fired.size() < 3) invoke(&Timers::reschedule, 0.0f);
    }
};

TEST(DelayedCalls, EqualDueTimesRunInSchedulingOrder) {
    World world;
    auto& timers = world.createObject("t").addComponent<Timers>();
    timers.invoke(&Timers::b, 0.5f);
    timers.invoke(&Timers::a, 0.5f);
    timers.invoke(&Timers::b, 0.5f);
    fixtures::avanzarSegundos(world, 0.5f);
    // Half a second is 30 frames. The b, a, b order follows the order of the invoke calls;
    // grouping by method would put the two b's together.
    EXPECT_EQ(timers.fired, (std::vector<std::string>{"b@30", "a@30", "b@30"}));
    EXPECT_FALSE(timers.isInvoking());
}

TEST(DelayedCalls, CancelByMethodCancelsEveryPendingCallOfIt) {
    World world;
    auto& timers = world.createObject("t").addComponent<Timers>();
    timers.invoke(&Timers::a, 0.2f);
    timers.invoke(&Timers::a, 0.4f);
    // A repeating call of another method, which cancelling a must leave alone.
    timers.invokeRepeating(&Timers::b, 0.1f, 0.1f);
    EXPECT_TRUE(timers.isInvoking(&Timers::a));
    timers.cancelInvoke(&Timers::a);
    EXPECT_FALSE(timers.isInvoking(&Timers::a));
    EXPECT_TRUE(timers.isInvoking(&Timers::b));
    fixtures::avanzarSegundos(world, 0.35f);
    // The period of 0.1 s is 6 frames and 0.35 s is 21, so the fourth call, due at frame 24, is
    // not reached. The cancelled a would have shown up at frame 12.
    EXPECT_EQ(timers.fired, (std::vector<std::string>{"b@6", "b@12", "b@18"}));
}

TEST(DelayedCalls, RepeatingCallsKeepTheirPeriodWithoutDrift) {
    World world;
    auto& timers = world.createObject("t").addComponent<Timers>();
    timers.invokeRepeating(&Timers::a, 0.0f, 0.05f);  // 0.05 s is three frames at 60 fps
    fixtures::avanzarSegundos(world, 1.0f);
    // The call with no delay and then twenty periods of 0.05 s in one second. A delay handed on
    // from one call to the next would push the last one past frame 60.
    EXPECT_EQ(timers.fired.size(), 21u);  // at 0 (first frame), 0.05 ... 1.0
    EXPECT_EQ(timers.fired.back(), "a@60");
}

TEST(DelayedCalls, ACallMayCancelItselfAndOthers) {
    World world;
    auto& timers = world.createObject("t").addComponent<Timers>();
    timers.invokeRepeating(&Timers::selfCancel, 0.1f, 0.1f);
    timers.invoke(&Timers::cancelOther, 0.2f);
    timers.invoke(&Timers::b, 0.2f);  // due together with cancelOther but scheduled after it
    fixtures::avanzarSegundos(world, 1.0f);
    // selfCancel runs once, at 0.1 s, and does not repeat. At 0.2 s cancelOther removes b although
    // b is due at that same moment, so a due call has to be looked up again just before it runs.
    EXPECT_EQ(timers.fired, (std::vector<std::string>{"self", "cancelOther"}));
}

TEST(DelayedCalls, ACallMayRescheduleItselfForTheNextFrame) {
    World world;
    auto& timers = world.createObject("t").addComponent<Timers>();
    timers.invoke(&Timers::reschedule, 0.0f);
    fixtures::avanzarFrames(world, 5);
    // A call with no delay made from inside a call waits for the next frame; run at once, all
    // three would land in frame 1.
    EXPECT_EQ(timers.fired, (std::vector<std::string>{"reschedule@1", "reschedule@2", "reschedule@3"}));
}

TEST(DelayedCalls, SurviveDeactivationAndEndWithTheComponent) {
    World world;
    GameObject& object = world.createObject("t");
    auto& timers = object.addComponent<Timers>();
    timers.invokeRepeating(&Timers::a, 0.1f, 0.1f);
    // Object and component are both switched off, and the calls still come at 0.1, 0.2 and 0.3 s.
    // Routines differ: they end when their object is deactivated.
    object.setActive(false);
    timers.setEnabled(false);
    fixtures::avanzarSegundos(world, 0.3f);
    EXPECT_EQ(timers.fired.size(), 3u);
    // Leaves a repetition pending on purpose. The timers reference is dead once the frame ends, so
    // it must not be read below.
    world.destroy(object);
    fixtures::avanzarSegundos(world, 0.5f);  // nothing fires on a destroyed component, nothing crashes
}

// ---------------------------------------------------------------- routines

class Sailor : public Component {
public:
    std::vector<std::string> steps;
    // Set by the test between frames and looked at by the routine's last wait.
    bool signal = false;
    // Goes through the three kinds of wait in turn, noting the frame in which each one ends.
    Routine voyage() {
        steps.push_back("set sail");
        co_await engine::waitSeconds(1.0f);
        steps.push_back("after 1 s @" + std::to_string(world().time().frameCount()));
        co_await engine::nextFrame();
        steps.push_back("next frame @" + std::to_string(world().time().frameCount()));
        // The condition reads a member through this, so it depends on the component being alive
        // while the routine waits.
        co_await engine::until([this] { return signal; });
        steps.push_back("signalled @" + std::to_string(world().time().frameCount()));
    }
};

TEST(Routines, WaitForSecondsFramesAndConditions) {
    World world;
    auto& sailor = world.createObject("s").addComponent<Sailor>();
    sailor.startRoutine(sailor.voyage());
    EXPECT_EQ(sailor.steps, std::vector<std::string>{"set sail"});  // runs at once up to its first wait
    // The second ends in frame 60 and the one-frame wait in 61; frame 62 then finds the signal
    // still off.
    fixtures::avanzarFrames(world, 62);
    sailor.signal = true;
    fixtures::avanzarFrames(world, 1);
    // Set after frame 62, the signal is seen in frame 63.
    EXPECT_EQ(sailor.steps,
              (std::vector<std::string>{"set sail", "after 1 s @60", "next frame @61", "signalled @63"}));
}

TEST(Routines, EndWhenTheObjectIsDeactivatedOrDestroyed) {
    World world;
    GameObject& a = world.createObject("a");
    GameObject& b = world.createObject("b");
    auto& first = a.addComponent<Sailor>();
    auto& second = b.addComponent<Sailor>();
    first.startRoutine(first.voyage());
    second.startRoutine(second.voyage());
    // Both routines are still in their one-second wait when their objects go, one by deactivation
    // and one by destruction.
    a.setActive(false);
    world.destroy(b);
    fixtures::avanzarSegundos(world, 2.0f);
    // Activating the object again does not bring the routine back: two more seconds add no step.
    a.setActive(true);
    fixtures::avanzarSegundos(world, 2.0f);
    // The second sailor is not looked at, since its component was destroyed with its object.
    EXPECT_EQ(first.steps, std::vector<std::string>{"set sail"});
}

TEST(Routines, StopRoutineFromInsideItselfIsSafe) {
    World world;
    struct Quitter : Component {
        int steps = 0;
        // Filled in after startRoutine returns. The routine does not read it before its first wait
        // is over, so the id is there in time.
        engine::RoutineId id = 0;
        Routine run() {
            ++steps;
            co_await engine::nextFrame();
            ++steps;
            // Stopping does not cut off the code that is running; the routine ends at its next
            // co_await.
            stopRoutine(id);
            co_await engine::nextFrame();
            ++steps;
        }
    };
    auto& q = world.createObject("q").addComponent<Quitter>();
    q.id = q.startRoutine(q.run());
    fixtures::avanzarFrames(world, 5);
    // One step at once, one in the next frame, and the third is not reached.
    EXPECT_EQ(q.steps, 2);
}

// ---------------------------------------------------------------- scenes and templates

TEST(Scenes, KeptObjectsSurviveLoadsAndTheRestIsReplaced) {
    World world;
    Journal journal;
    world.scenes().add("first", [&](World& w) {
        GameObject& manager = w.createObject("--manager");
        w.createObject("child", &manager.transform());
        // Keeping the manager keeps its child as well, as the lookups below show.
        w.keepAcrossLoads(manager);
        w.createObject("boot").addComponent<Recorder>(journal);
    });
    world.scenes().add("menu", [&](World& w) { w.createObject("hub"); });
    world.loadSceneNow("first");
    auto operation = world.scenes().loadAsync("menu");
    // Asking changes nothing yet: the switch comes with the next frame.
    EXPECT_FALSE(operation->isDone());
    fixtures::avanzarFrames(world, 1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_NE(world.find("--manager"), nullptr);
    EXPECT_NE(world.find("child"), nullptr);
    EXPECT_NE(world.find("hub"), nullptr);
    EXPECT_EQ(world.find("boot"), nullptr);
    // The object left behind is properly torn down, callbacks included.
    EXPECT_TRUE(journal.has("boot.onDestroy"));
    EXPECT_EQ(world.scenes().activeScene(), "menu");
}

TEST(Scenes, AsynchronousLoadMayTakeSeveralFrames) {
    World world;
    world.scenes().add("menu", [](World& w) { w.createObject("hub"); });
    world.scenes().setAsyncLoadFrames(3);
    auto operation = world.scenes().loadAsync("menu");
    fixtures::avanzarFrames(world, 3);
    // With a setting of 3, three frames pass in loading and the fourth completes it; by default,
    // as in the test above, a single frame is enough.
    EXPECT_FALSE(operation->isDone());
    fixtures::avanzarFrames(world, 1);
    EXPECT_TRUE(operation->isDone());
}

TEST(Scenes, UnknownSceneIsRefusedWithALogLine) {
    World world;
    world.log().startCapture();
    world.createObject("stays");
    // An unknown name is refused before anything is cleared, so the present objects stay.
    EXPECT_FALSE(world.loadSceneNow("nowhere"));
    world.scenes().load("nowhere");
    fixtures::avanzarFrames(world, 1);
    EXPECT_NE(world.find("stays"), nullptr);
    // One line from each way of asking, loadSceneNow and load.
    EXPECT_EQ(world.log().count("no scene named \"nowhere\""), 2);
}

TEST(Templates, InstantiateBuildsAFreshTreeAndWakesItWhole) {
    World world;
    Journal journal;
    // The return type is spelled out because a lambda would otherwise deduce a plain GameObject
    // and try to copy the root.
    world.templates().add("bala", [&](World& w) -> GameObject& {
        GameObject& bullet = w.createObject("bala");
        bullet.addComponent<Recorder>(journal);
        GameObject& trail = w.createObject("estela", &bullet.transform());
        trail.addComponent<Recorder>(journal);
        return bullet;
    });
    GameObject& folder = world.createObject("--Balas");
    // Moved off the origin so that a position taken as local to the folder would show.
    folder.transform().setPosition({10.0f, 0.0f, 0.0f});
    GameObject* bullet = world.instantiate("bala", {1.0f, 2.0f, 3.0f}, engine::maths::euler(0, 90, 0), &folder.transform());
    ASSERT_NE(bullet, nullptr);
    // Same order as in a scene load: the whole tree wakes before any part of it is enabled.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"bala.awake", "estela.awake", "bala.onEnable", "estela.onEnable"}));
    EXPECT_EQ(bullet->transform().parent(), &folder.transform());
    // The position given is in world space: it stays at x = 1, where one local to the folder would
    // end at 11.
    EXPECT_NEAR(glm::distance(bullet->transform().position(), engine::Vec3(1, 2, 3)), 0.0f, 1e-5f);
    // A quarter turn about the vertical axis points forward along +x.
    EXPECT_NEAR(bullet->transform().forward().x, 1.0f, 1e-5f);
    EXPECT_EQ(world.instantiate("nothing"), nullptr);
}

}  // namespace

// ---------------------------------------------------------------- waits begun inside a frame

// Begins the same pair of waits from start, from an update and from a trigger callback, and
// records the frame each wait ends in: one frame later for nextFrame, half a second of game time
// measured from the frame that began it for waitSeconds (60 frames a second: 30 frames later).
class Lookout : public Component {
public:
    std::vector<std::string> marks;
    // Frame numbers are not negative, so -1 keeps update from beginning anything.
    std::int64_t frameToBeginFromUpdate = -1;

    void start() override { begin("start"); }
    void update() override {
        if (world().time().frameCount() == frameToBeginFromUpdate) begin("update");
    }
    void onTriggerEnter(engine::Collider&) override { begin("trigger"); }
    // invoke takes a method without arguments, so the origin is read from the member, which the
    // next begin overwrites. Two begins therefore have to be more than 30 frames apart for this
    // mark to be right.
    void halfSecondCall() { mark("call " + origin_); }

private:
    void begin(const std::string& origin) {
        origin_ = origin;
        mark("begin " + origin);
        // The two routines run at once up to their first wait, so both waits and the delayed call
        // count from the same frame.
        startRoutine(waitOneFrame(origin));
        startRoutine(waitHalfSecond(origin));
        invoke(&Lookout::halfSecondCall, 0.5f);
    }
    // Taken by value: the coroutine keeps its own copy, which outlives the caller's string and
    // does not change when another begin replaces origin_.
    Routine waitOneFrame(std::string origin) {
        co_await engine::nextFrame();
        mark("frame " + origin);
    }
    Routine waitHalfSecond(std::string origin) {
        co_await engine::waitSeconds(0.5f);
        mark("half " + origin);
    }
    void mark(const std::string& what) { marks.push_back(what + " @" + std::to_string(world().time().frameCount())); }

    std::string origin_;
};

TEST(Routines, WaitsBegunFromStartUpdateOrAContactCountFromTheirOwnFrame) {
    World world;
    GameObject& lookout = world.createObject("lookout");
    auto& waits = lookout.addComponent<Lookout>();
    // The waits begun in start are over by frame 31, so those begun here do not mix with them.
    waits.frameToBeginFromUpdate = 40;
    fixtures::avanzarFrames(world, 1);
    const std::int64_t startFrame = world.time().frameCount();  // the frame just run
    // Runs on to frame 81, well past the last expected mark at frame 70.
    fixtures::avanzarFrames(world, 80);

    const auto at = [](std::int64_t frame) { return " @" + std::to_string(frame); };
    const std::vector<std::string> expected = {
        "begin start" + at(startFrame),  "frame start" + at(startFrame + 1), "call start" + at(startFrame + 30),
        "half start" + at(startFrame + 30), "begin update" + at(40),         "frame update" + at(41),
        "call update" + at(70),         "half update" + at(70)};
    // Where a call and a routine are due in the same frame, as in 31 and 70, the call comes first:
    // delayed calls run before routines.
    EXPECT_EQ(waits.marks, expected);

    // A trigger callback runs after the frame's physics: its waits count from that frame too.
    waits.marks.clear();
    // Without gravity the lookout stays where it is, and contact depends on the rock alone.
    lookout.addComponent<engine::Rigidbody>().setUseGravity(false);
    auto& volume = lookout.addComponent<engine::SphereCollider>();
    volume.setTrigger(true);
    GameObject& rock = world.createObject("rock");
    // Starts well out of reach; the next two frames confirm that nothing has been triggered.
    rock.transform().setPosition({0.0f, 0.0f, 10.0f});
    rock.addComponent<engine::SphereCollider>();
    fixtures::avanzarFrames(world, 2);
    ASSERT_TRUE(waits.marks.empty());
    rock.transform().setPosition({0.0f, 0.0f, 0.5f});
    // Not every frame holds a physics step, so contact may take more than one. Stopping at the
    // first mark makes the current frame number the frame of the contact.
    for (int i = 0; i < 5 && waits.marks.empty(); ++i) fixtures::avanzarFrames(world, 1);
    // Just "begin trigger" so far: the one-frame wait must not end in the frame that began it.
    ASSERT_EQ(waits.marks.size(), 1u);
    const std::int64_t contactFrame = world.time().frameCount();
    // Enough for the half second, which ends 30 frames after contact.
    fixtures::avanzarFrames(world, 40);
    EXPECT_EQ(waits.marks, (std::vector<std::string>{"begin trigger" + at(contactFrame),
                                                     "frame trigger" + at(contactFrame + 1),
                                                     "call trigger" + at(contactFrame + 30),
                                                     "half trigger" + at(contactFrame + 30)}));
}
