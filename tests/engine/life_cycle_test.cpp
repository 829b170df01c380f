/*
 * Records the callbacks that nodes receive and checks their order when scenes open, nodes sleep or
 * wake, and nodes destroy themselves midway. Probes write into a list owned by the fixture, and a
 * hook lets a test act from inside a callback. The same list shows how routines wait, pause and
 * stop, and what outlives a scene load or a restart.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each callback as "node:callback", then runs `hook` with the callback's name.
class Probe : public Component, public PointerHandler {
 public:
  Probe(Node& node, std::vector<std::string>& notes) : Component(node), notes_(notes) {}

  std::function<void(const std::string&)> hook;

  // Runs up to its first wait as soon as it is started, so "begun" is noted at once. "routine"
  // follows a frame later and "ended" after half a second spent in a nested routine.
  Routine Count() {
    Note("begun");
    co_await NextFrame();
    Note("routine");
    co_await Nap(0.5f);
    Note("ended");
  }

 private:
  Routine Nap(float seconds) { co_await Seconds(seconds); }

  void Note(const std::string& callback) {
    // The hook goes first, so what it causes is noted before the callback itself: "late:create"
    // precedes "a:frame". The node's name is read afterwards, even when the hook has destroyed the
    // node.
    if (hook) hook(callback);
    notes_.push_back(node().name + ":" + callback);
  }

  void OnCreate() override { Note("create"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame(float) override { Note("frame"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPointerDown(const PointerEvent&) override { Note("down"); }

  std::vector<std::string>& notes_;
};

// A base class listed before EngineTest, so it is built earlier and destroyed later. Probes that
// note "destroy" during teardown still have a list to write to.
struct Notes {
  std::vector<std::string> notes;
};

class LifeCycle : protected Notes, public EngineTest {
 protected:
  Probe& AddProbe(const char* name) { return scene().Add(name).Add<Probe>(notes); }
  int CountOf(const std::string& note) const { return std::ranges::count(notes, note); }
};

TEST_F(LifeCycle, ANewSceneIsWholeInItsFirstFrame) {
  Open([&](Scene&) {
    Probe& a = AddProbe("a");
    Probe& hidden_by_a = AddProbe("b");
    AddProbe("asleep").node().set_active(false);
    a.hook = [&](const std::string& callback) {
      // "b:first" is still expected although b was just put to sleep, but b gets no frame.
      if (callback == "first") hidden_by_a.node().set_active(false);
      if (callback == "frame" && CountOf("late:create") == 0) AddProbe("late");
    };
    notes.push_back("wired");
  });
  EXPECT_THAT(notes, ElementsAre("wired", "a:create", "b:create", "asleep:create", "a:first",
                                 "b:first", "late:create", "a:frame", "late:first"));

  // The sleeping node was created with the others; its first frame waits until it wakes.
  scene().root().Child("asleep")->set_active(true);
  driver().Wait(0.1f);
  EXPECT_EQ(CountOf("asleep:first"), 1);
}

TEST_F(LifeCycle, ANodeMayDestroyItselfFromAnyCallback) {
  for (const std::string fatal : {"create", "first", "frame", "begun", "routine", "down"}) {
    SCOPED_TRACE(fatal);
    Handle<Probe> probe;
    Open([&](Scene&) {
      probe = &AddProbe("a");
      probe->node().Add<CircleCollider>();
      probe->node().AddChild("child").Add<Probe>(notes);
      // Captures the node itself because the handle may already be empty while the hook runs. The
      // child added after Destroy must vanish as well.
      probe->hook = [&fatal, &node = probe->node()](const std::string& callback) {
        if (callback != fatal) return;
        node.Destroy();
        node.AddChild("too late").Add<CircleCollider>();
      };
    });
    // For "create", "first" and "frame" the probe can be gone once the scene is open, so the
    // handle is checked first.
    if (probe) probe->StartRoutine(probe->Count());
    Drag(At({0, 0}), At({3, 0}));
    EXPECT_FALSE(probe);

    notes.clear();
    driver().Wait(1);
    // A surviving child probe would have noted its frames during this second.
    EXPECT_THAT(notes, IsEmpty());
  }
}

TEST_F(LifeCycle, RoutinesWaitNestPauseAndStop) {
  Probe& probe = AddProbe("a");
  probe.StartRoutine(probe.Count());
  EXPECT_EQ(CountOf("a:begun"), 1);
  driver().Wait(0.4f);
  // Time asleep does not count: 0.4 and 0.05 seconds awake fall short of the half second, and
  // another 0.1 passes it.
  probe.node().set_active(false);
  driver().Wait(1);
  probe.node().set_active(true);
  driver().Wait(0.05f);
  EXPECT_EQ(CountOf("a:ended"), 0);
  driver().Wait(0.1f);
  EXPECT_EQ(CountOf("a:ended"), 1);

  probe.hook = [&](const std::string& callback) {
    // Stops the routine from within itself. Its "routine" note is still written, but "ended" stays
    // at the one from the first run.
    if (callback == "routine") probe.StopAllRoutines();
  };
  probe.StartRoutine(probe.Count());
  driver().Wait(1);
  EXPECT_EQ(CountOf("a:routine"), 2);
  EXPECT_EQ(CountOf("a:ended"), 1);
}

TEST_F(LifeCycle, OnlyLastingNodesSurviveASceneLoadAndNothingARestart) {
  const Handle<Probe> lasting = &engine().lasting_root().AddChild("lasting").Add<Probe>(notes);
  Probe& passing = AddProbe("passing");
  // Posted for a node that the scene load destroys, so the call must be dropped.
  engine().Post(passing, [] { ADD_FAILURE() << "called after its owner was gone"; });
  engine().Resident<int>() = 7;

  Open([](Scene&) {});
  EXPECT_EQ(CountOf("passing:destroy"), 1);
  EXPECT_TRUE(lasting);
  EXPECT_EQ(engine().Resident<int>(), 7);

  Restart();
  EXPECT_FALSE(lasting);
  EXPECT_EQ(engine().Resident<int>(), 0);
}

TEST_F(LifeCycle, AStallCountsAsATenthOfASecond) {
  engine().RunFrame(30);
  EXPECT_FLOAT_EQ(engine().time(), 0.1f);
}

}  // namespace
}  // namespace quorin
