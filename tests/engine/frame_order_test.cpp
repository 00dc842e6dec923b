// The order of hooks, input, delayed calls and routines within frames.
#include <functional>

#include <gtest/gtest.h>

#include "probe.h"

namespace deepore::testing {
namespace {

using Lines = std::vector<std::string>;

// The create hooks run inside load(), which the ProbeWorld constructor calls, so their lines are
// there before any frame. Each take() empties the journal, so every expectation covers only what
// ran since the one before it.
TEST(FrameOrder, CreateThenBeginOnceThenFrameStepsInSceneOrder) {
  ProbeWorld w;
  EXPECT_EQ(w.journal.take(), (Lines{"A.onCreate", "B.onCreate"}));
  w.engine->frame(0.01);
  EXPECT_EQ(w.journal.take(), (Lines{"A.onBegin", "B.onBegin", "A.onFrame", "B.onFrame"}));
  w.engine->frame(0.01);
  EXPECT_EQ(w.journal.take(), (Lines{"A.onFrame", "B.onFrame"}));
}

TEST(FrameOrder, TapsAndPressesComeBeforeFrameStepsInArrivalOrder) {
  ProbeWorld w;
  // This frame uses up the onBegin hooks, so the journal below holds only the input and the plain
  // frame steps.
  w.engine->frame(0.01);
  w.journal.take();
  std::string error;
  ASSERT_TRUE(w.engine->queueControlPress("AddButton", {}, &error)) << error;  // every binding
  ASSERT_TRUE(w.engine->queueTap("", &error)) << error;                        // the first target: Rock
  ASSERT_TRUE(w.engine->queuePress("B", "Add", int32_t{2}, &error)) << error;   // the operation alone
  EXPECT_TRUE(w.journal.lines.empty()) << "input waits for the next frame";
  w.engine->frame(0.01);
  // The control gives A.Add 5 and B.Click, the tap on Rock gives A.onTap and its extra B.Click,
  // and the lone press gives B.Add 2. The bindings of one input stay together and are not mixed
  // with those of the next.
  EXPECT_EQ(w.journal.take(), (Lines{"A.Add 5", "B.Click", "A.onTap", "B.Click", "B.Add 2", "A.onFrame",
                                     "B.onFrame"}));
}

// A press runs what it names and nothing more: an operation alone even where a
// control binds it, a control with all its bindings, a page button the control
// it begins.
TEST(FrameOrder, EachPressRunsWhatItNames) {
  struct Case {
    const char* what;
    std::function<bool(Engine&, std::string*)> press;
    // Holds only the lines the press itself causes; the loop appends the two frame steps that
    // follow in each case.
    Lines runs;
  } cases[] = {
      {"an operation that begins a control", [](Engine& e, std::string* error) {
         return e.queuePress("A", "Add", int32_t{5}, error);
       }, {"A.Add 5"}},
      {"an operation later in a control", [](Engine& e, std::string* error) {
         return e.queuePress("B", "Click", {}, error);
       }, {"B.Click"}},
      {"a control", [](Engine& e, std::string* error) { return e.queueControlPress("AddButton", {}, error); },
       {"A.Add 5", "B.Click"}},
      {"a control whose open binding takes the press's argument", [](Engine& e, std::string* error) {
         return e.queueControlPress("OpenAddButton", int32_t{7}, error);
       }, {"A.Add 7", "B.Click"}},
      {"the page's button of a control", [](Engine& e, std::string* error) {
         // A.Add is the first binding of a control, so the page's button runs the whole control.
         // B.Click stands second in both controls of the scene, so its button below runs the
         // operation alone.
         return e.queueButtonPress("A", "Add", int32_t{5}, error);
       }, {"A.Add 5", "B.Click"}},
      {"the page's button of an operation later in a control", [](Engine& e, std::string* error) {
         return e.queueButtonPress("B", "Click", {}, error);
       }, {"B.Click"}},
  };
  for (const auto& c : cases) {
    // A fresh world for each case keeps the input and journal lines of one press out of the next.
    ProbeWorld w;
    w.engine->frame(0.01);
    w.journal.take();
    std::string error;
    ASSERT_TRUE(c.press(*w.engine, &error)) << c.what << ": " << error;
    w.engine->frame(0.01);
    Lines runs = c.runs;
    runs.insert(runs.end(), {"A.onFrame", "B.onFrame"});
    EXPECT_EQ(w.journal.take(), runs) << c.what;
  }
}

// One world takes all the refused input, and no frame runs until the end. A single frame then
// shows whether any of the refusals left something in the queue.
TEST(FrameOrder, BadInputIsRefusedWithAReasonAndQueuesNothing) {
  ProbeWorld w;
  struct Case {
    std::string component, operation;
    reflect::OpArg arg;
    std::string errorPart;
  } cases[] = {
      {"Nobody", "Click", {}, "no component named Nobody"},
      {"A", "Jump", {}, "its operations are Click, Add, Later"},
      {"A", "Add", {}, "takes an integer argument"},
      {"A", "Click", int32_t{3}, "takes no argument"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(w.engine->queuePress(c.component, c.operation, c.arg, &error));
    // Only part of the message is compared, so the wording around it may change without breaking
    // the test.
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
  }
  struct ControlCase {
    std::string name;
    reflect::OpArg arg;
    std::string errorPart;
  } controlCases[] = {
      {"NoSuchButton", {}, "no scene has a control named NoSuchButton"},
      {"OtherButton", {}, "OtherButton is a control of the other scene, and the probe scene has none"},
      {"AddButton", int32_t{3}, "AddButton takes no argument"},
      {"OpenAddButton", {}, "OpenAddButton: A.Add takes an integer argument"},
  };
  for (const auto& c : controlCases) {
    std::string error;
    EXPECT_FALSE(w.engine->queueControlPress(c.name, c.arg, &error)) << c.name;
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(w.engine->queueTap("Pebble", &error));
  EXPECT_NE(error.find("the tappable objects are Rock"), std::string::npos) << error;
  // Drops the onCreate lines. The next frame is the world's first, which is why onBegin appears in
  // the expectation.
  w.journal.take();
  w.engine->frame(0.01);
  EXPECT_EQ(w.journal.take(), (Lines{"A.onBegin", "B.onBegin", "A.onFrame", "B.onFrame"}));
}

TEST(FrameOrder, DelayedCallsRunByDueTimeThenSchedulingOrderAfterFrameSteps) {
  ProbeWorld w;
  Probe& a = w.probe("A");
  Probe& b = w.probe("B");
  // All three calls are scheduled at time 0, so their delays are also their due times. B comes
  // first on purpose: at 0.05 the scheduling order must win over the scene order, which would put
  // A ahead.
  b.invokeLater("Later", 0.05);
  a.invokeLater("Later", 0.03);
  a.invokeLater("Click", 0.05);  // same due time as B's: scheduled after it
  w.engine->frame(0.02);
  // Nothing is due at t = 0.02; this drops the create, begin and frame lines so far.
  w.journal.take();
  w.engine->frame(0.02);  // t = 0.04
  EXPECT_EQ(w.journal.take(), (Lines{"A.onFrame", "B.onFrame", "A.Later"}));
  w.engine->frame(0.02);  // t = 0.06
  EXPECT_EQ(w.journal.take(), (Lines{"A.onFrame", "B.onFrame", "B.Later", "A.Click"}));
}

TEST(FrameOrder, RoutineRunsFirstStepAtOnceThenWaitsSecondsOrFrames) {
  ProbeWorld w;
  Probe& a = w.probe("A");
  w.engine->frame(0.1);
  w.journal.take();
  int steps = 0;
  // The routine is called again after each wait it returns. It captures steps by reference, so the
  // test can read the count; steps must outlive the routine's last run.
  a.startRoutine([&]() {
    w.journal.add("tick " + std::to_string(++steps));
    return steps < 3 ? Wait::forSeconds(1) : Wait::done();
  });
  // The first step has run inside startRoutine itself, with no frame in between.
  EXPECT_EQ(w.journal.take(), (Lines{"tick 1"}));
  for (int i = 0; i < 9; ++i) w.engine->frame(0.1);  // 0.9 s later: not yet
  EXPECT_EQ(std::count(w.journal.lines.begin(), w.journal.lines.end(), "tick 2"), 0);
  w.engine->frame(0.1);  // 1.0 s: the second step, after the frame steps
  EXPECT_EQ(w.journal.take().back(), "tick 2");
  // Two more seconds are enough for the third step, due one second after the second, and would
  // show a fourth if Wait::done() did not end the routine.
  for (int i = 0; i < 20; ++i) w.engine->frame(0.1);
  EXPECT_EQ(steps, 3);
}

TEST(FrameOrder, PhysicsRoutinesResumeOnlyAtTheNextPhysicsStepInStartOrder) {
  ProbeWorld w;
  Probe& a = w.probe("A");
  Probe& b = w.probe("B");
  // A frame of 0.02 s is one full physics period, so the accumulator starts the rest of the test
  // at zero.
  w.engine->frame(0.02);
  w.journal.take();
  // Started during a frame step of a frame without a physics step of its own.
  auto waiter = [&](Probe& p, const std::string& tag) {
    // The tag is copied because waiter's parameter is gone once it returns, while the routine
    // lives on. Each routine also keeps its own first flag, which is why the lambda is mutable.
    return [&w, &p, tag, first = true]() mutable {
      w.journal.add(p.name() + " " + tag + (first ? " starts" : " resumes"));
      if (!first) return Wait::done();
      first = false;
      return Wait::nextPhysicsStep();
    };
  };
  // r1 starts inside B's frame step and r2 between two frames, so r1 is the older. Resuming in
  // start order therefore puts B before A, against the scene order.
  b.onNextFrame = [&](Probe& p) { p.startRoutine(waiter(p, "r1")); };
  w.engine->frame(0.005);  // accumulator 0.005: no physics step
  a.startRoutine(waiter(a, "r2"));
  w.engine->frame(0.005);
  w.engine->frame(0.005);
  EXPECT_EQ(std::count_if(w.journal.lines.begin(), w.journal.lines.end(),
                          [](const std::string& l) { return l.find("resumes") != std::string::npos; }),
            0)
      << "no physics step has run yet";
  w.journal.take();
  // Four frames of 0.005 s since the reset add up to the 0.02 s period.
  w.engine->frame(0.005);  // 0.02 reached: one step, before this frame's input and frame steps
  EXPECT_EQ(w.journal.take(), (Lines{"B r1 resumes", "A r2 resumes", "A.onFrame", "B.onFrame"}));
}

TEST(FrameOrder, ThreeFramesBeforeAPhysicsStepResumeAPhysicsWaiterOnce) {
  ProbeWorld w;
  Probe& a = w.probe("A");
  int resumed = 0;
  a.startRoutine([&, first = true]() mutable {
    if (!first) ++resumed;
    first = false;
    return resumed ? Wait::done() : Wait::nextPhysicsStep();
  });
  // The sums are 0.007, 0.014 and 0.021, so only the third frame passes 0.02 and runs a physics
  // step. A waiter resumed by frames instead would already have counted at the second.
  w.engine->frame(0.007);
  w.engine->frame(0.007);
  EXPECT_EQ(resumed, 0);
  w.engine->frame(0.007);
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(w.engine->physicsCount(), 1u);
}

TEST(FrameOrder, ManualPhysicsStepsOnlyOnDemand) {
  ProbeWorld w;
  w.engine->setManualPhysics(true);
  Probe& a = w.probe("A");
  int resumed = 0;
  a.startRoutine([&, first = true]() mutable {
    if (!first) ++resumed;
    first = false;
    return Wait::nextPhysicsStep();
  });
  // A whole second of frames would hold many physics periods; in manual mode none of them runs a
  // step.
  for (int i = 0; i < 10; ++i) w.engine->frame(0.1);
  EXPECT_EQ(resumed, 0);
  w.engine->physicsStep();
  w.engine->physicsStep();
  // The routine waits again after every resume, so the count equals the number of physicsStep()
  // calls.
  EXPECT_EQ(resumed, 2);
}

TEST(FrameOrder, WorkQueuedDuringAPhaseWaitsForTheNextRunOfThatPhase) {
  ProbeWorld w;
  Probe& a = w.probe("A");
  w.engine->frame(0.01);
  w.journal.take();
  // A delayed call that schedules another one with no delay, and a routine
  // whose step starts another routine waiting a frame.
  a.invokeLater("Later", 0);
  // The first step runs here and waits a frame. On resuming, it starts the inner routine, whose
  // first step runs at once, and schedules Click after this frame's delayed calls have already
  // run.
  a.startRoutine([&, n = 0]() mutable {
    if (n++ == 0) return Wait::nextFrame();
    w.journal.add("outer resumes");
    a.startRoutine([&, m = 0]() mutable {
      w.journal.add(m++ == 0 ? "inner starts" : "inner resumes");
      return m == 1 ? Wait::nextFrame() : Wait::done();
    });
    a.invokeLater("Click", 0);
    return Wait::done();
  });
  w.engine->frame(0.01);
  // A.Click is missing although its delay is zero, and the inner routine does not resume in the
  // pass that started it. Both come in the next frame, so new work cannot keep a phase running
  // forever.
  EXPECT_EQ(w.journal.take(), (Lines{"A.onFrame", "B.onFrame", "A.Later", "outer resumes", "inner starts"}));
  w.engine->frame(0.01);
  EXPECT_EQ(w.journal.take(), (Lines{"A.onFrame", "B.onFrame", "A.Click", "inner resumes"}));
}

TEST(FrameOrder, StoppedRoutineNeverRunsAgain) {
  ProbeWorld w;
  Probe& a = w.probe("A");
  int steps = 0;
  RoutineId id = a.startRoutine([&]() {
    ++steps;
    return Wait::nextFrame();
  });
  w.engine->frame(0.01);
  a.stopRoutine(id);
  for (int i = 0; i < 5; ++i) w.engine->frame(0.01);
  // One step ran at the start and one in the frame before the stop; the five later frames add
  // none.
  EXPECT_EQ(steps, 2);
}

TEST(Notices, SuspensionStopsFramesAndTheFrameClock) {
  ProbeWorld w;
  w.engine->frame(0.5);
  w.journal.take();
  w.engine->pause(true);
  EXPECT_EQ(w.journal.take(), (Lines{"A.onPause(true)", "B.onPause(true)"}));
  // While paused, frame() returns false, runs no hooks and leaves frameTime() where it was, so the
  // suspended time is not made up for afterwards.
  EXPECT_FALSE(w.engine->frame(0.5));
  EXPECT_DOUBLE_EQ(w.engine->frameTime(), 0.5);
  EXPECT_TRUE(w.journal.lines.empty());
  w.engine->pause(false);
  EXPECT_EQ(w.journal.take(), (Lines{"A.onPause(false)", "B.onPause(false)"}));
  EXPECT_TRUE(w.engine->frame(0.5));
  EXPECT_DOUBLE_EQ(w.engine->frameTime(), 1.0);
  w.engine->quit();
  // The frame steps come from the resumed frame above, whose lines were not taken; quit() adds
  // only the onQuit lines.
  EXPECT_EQ(w.journal.take(), (Lines{"A.onFrame", "B.onFrame", "A.onQuit", "B.onQuit"}));
  EXPECT_FALSE(w.engine->frame(0.5));
}

TEST(Scenes, LoadingASceneEndsTheOldOnesRoutinesAndCallsWithoutHooks) {
  ProbeWorld w;
  Probe& a = w.probe("A");
  int steps = 0;
  a.startRoutine([&]() {
    ++steps;
    return Wait::nextFrame();
  });
  a.invokeLater("Later", 0.5);
  w.engine->frame(0.01);
  w.journal.take();
  ASSERT_TRUE(w.engine->load("other"));
  // The old scene's probes get no onPause or onQuit; only the new scene's create hook is
  // journaled.
  EXPECT_EQ(w.journal.take(), (Lines{"C.onCreate"}));
  // One second of frames goes well past the 0.5 s delay, so A.Later would show here if the load
  // had kept the call.
  for (int i = 0; i < 100; ++i) w.engine->frame(0.01);
  EXPECT_EQ(steps, 2);
  // rfind with position 0 matches only at the start of the line, so this checks that every line
  // comes from C.
  for (const auto& line : w.journal.lines) EXPECT_EQ(line.rfind("C.", 0), 0u) << line;
  std::string error;
  EXPECT_FALSE(w.engine->load("nowhere", &error));
  EXPECT_NE(error.find("the scenes are other, probe"), std::string::npos) << error;
}

TEST(Scenes, HandlesAreNamedAfterTheirFields) {
  ProbeWorld w;
  ASSERT_NE(w.engine->ui().find("A.Caption"), nullptr);
  // Text set through B's own label is read back under the component's name joined to the field
  // name given in describe().
  w.probe("B").Caption.setText("hello");
  EXPECT_EQ(w.engine->ui().find("B.Caption")->text, "hello");
}

}  // namespace
}  // namespace deepore::testing
