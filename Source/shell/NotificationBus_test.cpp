/*
 * Exercises the notification bus, its per-owner observer helper, the notification name tables and
 * the task dispatcher through their public calls only. Each test builds its own bus and records
 * what handlers see into a local log, so the asserted order is the delivery order. The bus tests
 * pin down reentrancy: nested posts, and subscriptions cancelled, destroyed, added or replaced
 * while a post is running. The dispatcher tests check which kind and code pairs may hold a
 * command, and that posts on the two task notifications reach the command only while the
 * dispatcher is attached.
 */
#include "shell/NotificationBus.h"

#include "shell/Notifications.h"
#include "shell/TaskDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace qor {
namespace {

using Log = std::vector<std::string>;

TEST(NotificationBus, ObserversRunInSubscriptionOrderAndNestedPostsFinishFirst)
{
    NotificationBus bus;
    Log log;
    // Stopping a run: the first handler posts again, and that inner post
    // must be complete before the second observer of the outer one runs.
    Subscription a = bus.subscribe(note::kForcedStopPlay, [&](const Notification& n) {
        // With the post below sending true, intValue reads it as 1, so the first log entry is
        // "strip:1".
        log.push_back("strip:" + std::to_string(n.intValue()));
        // This nested post runs both bolt observers before returning, so "strip done" follows
        // "bolt 2" and "window" comes last.
        bus.post(note::kTurnOnLightingBolt, n.boolValue());
        log.push_back("strip done");
    });
    Subscription b = bus.subscribe(note::kForcedStopPlay, [&](const Notification&) { log.push_back("window"); });
    Subscription c = bus.subscribe(note::kTurnOnLightingBolt, [&](const Notification& n) {
        log.push_back(std::string("bolt:") + (n.boolValue() ? "on" : "off"));
    });
    Subscription d = bus.subscribe(note::kTurnOnLightingBolt, [&](const Notification&) { log.push_back("bolt 2"); });

    EXPECT_TRUE(bus.post(note::kForcedStopPlay, true));
    // The expected order is the outer observer's start, then the whole inner post in subscription
    // order, then the rest of that outer observer, then the next outer observer.
    EXPECT_EQ(log, (Log{"strip:1", "bolt:on", "bolt 2", "strip done", "window"}));
}

TEST(NotificationBus, ObserverRemovedDuringDispatchIsNeverCalledAgain)
{
    NotificationBus bus;
    Log log;
    Subscription second;
    // The first observer cancels the second, which is in the snapshot of
    // the post under way.
    Subscription first = bus.subscribe(note::kOptionsUpdate, [&](const Notification&) {
        log.push_back("first");
        // The second observer is still registered when this post starts, yet the test expects it
        // never to run, not even in this post.
        second.cancel();
    });
    second = bus.subscribe(note::kOptionsUpdate, [&](const Notification&) { log.push_back("second"); });
    bus.post(note::kOptionsUpdate);
    bus.post(note::kOptionsUpdate);
    // Each of the two posts logs only "first": the cancellation takes effect in the post that made
    // it.
    EXPECT_EQ(log, (Log{"first", "first"}));
    // The cancelled subscription is removed from the bus, not just muted, so one observer is left.
    EXPECT_EQ(bus.observerCount(note::kOptionsUpdate), 1u);
}

TEST(NotificationBus, ObserverDestroyedDuringDispatchIsSkippedSafely)
{
    // A panel destroyed by an earlier handler of the same post: its
    // subscription goes with it, and its handler (which would read freed
    // memory) must not run.
    struct Panel {
        Panel(NotificationBus& bus, Log& log)
        {
            // The handler captures this, so it may only run while the Panel is alive; destroying
            // the Panel destroys sub and ends the registration.
            sub = bus.subscribe(note::kReturnAnswer, [this, &log](const Notification& n) {
                log.push_back(name + ":" + n.stringValue());
            });
        }
        std::string name = "panel";
        Subscription sub;
    };
    NotificationBus bus;
    Log log;
    std::unique_ptr<Panel> panel;
    Subscription closer = bus.subscribe(note::kReturnAnswer, [&](const Notification& n) {
        log.push_back("closer:" + n.stringValue());
        // On "close" the closer destroys the panel in the middle of the post that still lists the
        // panel's handler.
        if (n.stringValue() == "close")
            panel.reset();
    });
    panel = std::make_unique<Panel>(bus, log);
    bus.post(note::kReturnAnswer, "Paris");
    bus.post(note::kReturnAnswer, "close");
    bus.post(note::kReturnAnswer, "Rome");
    // The panel answers "Paris", is skipped for "close" because it is destroyed before its turn,
    // and is gone for "Rome".
    EXPECT_EQ(log, (Log{"closer:Paris", "panel:Paris", "closer:close", "closer:Rome"}));
    EXPECT_EQ(bus.observerCount(note::kReturnAnswer), 1u);
}

TEST(NotificationBus, HandlerMayEndItsOwnSubscriptionWhileRunning)
{
    NotificationBus bus;
    int calls = 0;
    Subscription self;
    self = bus.subscribe(note::kUserChanged, [&](const Notification&) {
        ++calls;
        // Cancelling from inside the handler must not destroy the running callable before it
        // returns, so the second increment still runs.
        self.cancel();  // destroys the registration that holds this handler
        ++calls;        // the handler itself must still be intact
    });
    bus.post(note::kUserChanged);
    bus.post(note::kUserChanged);
    // Two calls, both from the first post; by the second post the subscription has already ended.
    EXPECT_EQ(calls, 2);
}

TEST(NotificationBus, ObserverAddedDuringDispatchWaitsForTheNextPost)
{
    NotificationBus bus;
    Log log;
    Subscription late;
    Subscription first = bus.subscribe(note::kSetReadTimer, [&](const Notification& n) {
        log.push_back("first:" + std::to_string(n.intValue()));
        // The active check keeps the second post from subscribing again, which would drop the
        // first late subscription and add a new one.
        if (!late.active())
            late = bus.subscribe(note::kSetReadTimer,
                                 [&](const Notification& m) { log.push_back("late:" + std::to_string(m.intValue())); });
    });
    bus.post(note::kSetReadTimer, 1);
    bus.post(note::kSetReadTimer, 2);
    // The observer added during post 1 misses that post and first hears post 2, after first.
    EXPECT_EQ(log, (Log{"first:1", "first:2", "late:2"}));
}

TEST(NotificationBus, SubscriptionsEndWithTheirOwnerAndSurviveTheBus)
{
    int calls = 0;
    Subscription outlives;
    {
        NotificationBus bus;
        {
            Subscription scoped = bus.subscribe(note::kStartPlaying, [&](const Notification&) { ++calls; });
            Subscription moved = std::move(scoped);
            // Moving a Subscription hands the registration to the target and leaves the source
            // inactive.
            EXPECT_FALSE(scoped.active());
            // This is the only delivery the test counts: moved is still alive here.
            bus.post(note::kStartPlaying);
        }
        // Both scoped and moved are destroyed at the closing brace, so this post reaches nobody
        // and the count is zero.
        bus.post(note::kStartPlaying);
        EXPECT_EQ(bus.observerCount(note::kStartPlaying), 0u);
        outlives = bus.subscribe(note::kStartPlaying, [&](const Notification&) { ++calls; });
    }
    // Destroying the bus ends every subscription still held, so a Subscription may outlive its
    // bus.
    EXPECT_FALSE(outlives.active());
    outlives.cancel();  // the bus is gone: nothing to touch
    // One call: the post inside the inner scope. The subscription made at the end never receives a
    // post.
    EXPECT_EQ(calls, 1);
}

TEST(NotificationBus, PayloadsReadAsTheirKinds)
{
    struct Case {
        NotificationObject object;
        int asInt;
        bool asBool;
        std::string asString;
    };
    const Case cases[] = {
        {{}, 0, false, ""},           // nil reads as 0 and NO
        {42, 42, true, ""},
        {-1, -1, true, ""},
        {0, 0, false, ""},
        {true, 1, true, ""},
        {false, 0, false, ""},
        {"B. Paris", 0, false, "B. Paris"},
        {std::string(), 0, false, ""},
    };
    NotificationBus bus;
    for (const Case& c : cases) {
        int gotInt = -99;
        // Starting from the opposite of the expected value and from -99 and "unset" makes a
        // handler that never ran fail the checks.
        bool gotBool = !c.asBool;
        std::string gotString = "unset";
        // A new subscription each round replaces the last one, whose destruction ends the earlier
        // registration, so only one handler is on the bus at a time.
        Subscription s = bus.subscribe(note::kLaunchWizardPanel, [&](const Notification& n) {
            gotInt = n.intValue();
            gotBool = n.boolValue();
            gotString = n.stringValue();
        });
        bus.post(note::kLaunchWizardPanel, c.object);
        EXPECT_EQ(gotInt, c.asInt) << c.asString;
        EXPECT_EQ(gotBool, c.asBool) << c.asString;
        EXPECT_EQ(gotString, c.asString);
    }
}

TEST(NotificationBus, PostsFromAnotherThreadAreRefused)
{
    NotificationBus bus;
    int calls = 0;
    Subscription s = bus.subscribe(note::kSetCompletionETA, [&](const Notification&) { ++calls; });
    bool posted = true;
    Subscription fromThread;
    std::thread t([&] {
        // Posting from a thread other than the bus's own is refused and returns false without
        // calling anyone.
        posted = bus.post(note::kSetCompletionETA, 5);
        // Subscribing from another thread is refused too and yields an inactive Subscription.
        fromThread = bus.subscribe(note::kSetCompletionETA, [&](const Notification&) { ++calls; });
    });
    t.join();
    EXPECT_FALSE(posted);
    EXPECT_FALSE(fromThread.active());
    EXPECT_EQ(calls, 0);
    // The same post from the owning thread is accepted and delivered.
    EXPECT_TRUE(bus.post(note::kSetCompletionETA, 5));
    EXPECT_EQ(calls, 1);
}

TEST(NotificationObserver, RegisteringTwiceDeliversOnce)
{
    // A game panel registers for answers each time a game starts and stops
    // when it ends; registering again must not double the delivery, and the
    // panel keeps its place among the observers.
    NotificationBus bus;
    Log log;
    NotificationObserver game(bus);
    Subscription other = bus.subscribe(note::kReturnAnswer, [&](const Notification&) { log.push_back("other"); });
    // observe returns true when it makes a new registration for the name.
    EXPECT_TRUE(game.observe(note::kReturnAnswer, [&](const Notification& n) { log.push_back("old:" + n.stringValue()); }));
    // observe on a name already observed returns false and swaps in the new handler in place, so
    // "old:" never appears.
    EXPECT_FALSE(game.observe(note::kReturnAnswer, [&](const Notification& n) { log.push_back("game:" + n.stringValue()); }));
    Subscription last = bus.subscribe(note::kReturnAnswer, [&](const Notification&) { log.push_back("last"); });
    bus.post(note::kReturnAnswer, "7");
    // The game's handler keeps the place of its first registration, between "other" and "last".
    EXPECT_EQ(log, (Log{"other", "game:7", "last"}));

    game.stopObserving(note::kReturnAnswer);
    EXPECT_FALSE(game.isObserving(note::kReturnAnswer));
    log.clear();
    bus.post(note::kReturnAnswer, "8");
    EXPECT_EQ(log, (Log{"other", "last"}));

    // After stopObserving, observe registers afresh and returns true again.
    EXPECT_TRUE(game.observe(note::kReturnAnswer, [&](const Notification&) { log.push_back("again"); }));
    log.clear();
    bus.post(note::kReturnAnswer, "9");
    // A fresh registration goes to the end of the list, after "last".
    EXPECT_EQ(log, (Log{"other", "last", "again"}));
}

TEST(NotificationObserver, ReplacingTheHandlerFromInsideItIsSafe)
{
    NotificationBus bus;
    Log log;
    NotificationObserver obs(bus);
    obs.observe(note::kChangeGameButton, [&](const Notification&) {
        std::string tag = "first";
        // This replaces the running handler while it runs; the replacement takes effect from the
        // next post.
        obs.observe(note::kChangeGameButton, [&](const Notification&) { log.push_back("second"); });
        // tag lives in the running handler's frame and must still be readable after it was
        // replaced.
        log.push_back(tag);  // the running handler's captures are still alive
    });
    bus.post(note::kChangeGameButton);
    bus.post(note::kChangeGameButton);
    // The first post runs the original handler only, the second post only the replacement.
    EXPECT_EQ(log, (Log{"first", "second"}));
}

TEST(Notifications, NamesAreUniqueAndTheKeyMapSetIsAmongThem)
{
    std::set<std::string_view> all(note::kAll.begin(), note::kAll.end());
    // A set of the names has the array's size only when no name appears twice.
    EXPECT_EQ(all.size(), note::kAll.size());
    for (std::string_view n : note::kKeyMapBindable)
        EXPECT_TRUE(all.count(n)) << n;
    std::set<std::string_view> bindable(note::kKeyMapBindable.begin(), note::kKeyMapBindable.end());
    EXPECT_EQ(bindable.size(), note::kKeyMapBindable.size());
    std::set<int> admin(admintask::kAll.begin(), admintask::kAll.end());
    // Administrator codes are checked for duplicates the same way.
    EXPECT_EQ(admin.size(), admintask::kAll.size());
}

TEST(TaskDispatcher, RunsKnownCodesOfBothKindsAndIgnoresEverythingElse)
{
    NotificationBus bus;
    std::vector<int> ran;
    TaskDispatcher tasks;
    // record(mark) makes a command that appends mark to ran, so ran shows which commands ran and
    // in what order.
    auto record = [&ran](int mark) { return [&ran, mark] { ran.push_back(mark); }; };
    // Every code from task::kFirst to task::kLast is a menu code and takes a command.
    for (int code = task::kFirst; code <= task::kLast; ++code)
        EXPECT_TRUE(tasks.setCommand({TaskKind::Menu, code}, record(code)));
    // Codes a kind does not take are refused.
    struct Refused {
        Task task;
        const char* why;
    } refused[] = {
        {{TaskKind::Menu, 110}, "past the menu table"},
        {{TaskKind::Menu, admintask::kAddCustomOption}, "an administrator's code as a menu task"},
        {{TaskKind::Admin, 0}, "a heading"},
        {{TaskKind::Admin, task::kDrill}, "a menu code as an administrator's task"},
        {{TaskKind::Admin, 1035}, "not in the administrator's table"},
    };
    for (const Refused& r : refused)
        EXPECT_FALSE(tasks.setCommand(r.task, record(-1))) << r.why;
    // An empty command is refused even for a known administrator code.
    EXPECT_FALSE(tasks.setCommand({TaskKind::Admin, admintask::kUserLogons}, {})) << "an empty command";
    EXPECT_TRUE(tasks.setCommand({TaskKind::Admin, admintask::kAddCustomOption}, record(1031)));
    // No refused claim above was a second claim on a code, so nothing is reported as a duplicate.
    EXPECT_TRUE(tasks.duplicates().empty());
    // Commands only run from bus posts once the dispatcher is attached.
    tasks.attach(bus);

    TaskDispatcher::post({TaskKind::Menu, task::kDrill}, bus);
    bus.post(note::kPerformMenuTask, task::kFlashCardGame);
    // Unknown codes, wrong kinds and objects that are no integer do nothing.
    for (NotificationObject o : {NotificationObject(99), NotificationObject(110), NotificationObject(0),
                                 NotificationObject(-100), NotificationObject(), NotificationObject(true),
                                 NotificationObject("104"), NotificationObject(1031)})
        bus.post(note::kPerformMenuTask, o);
    TaskDispatcher::post({TaskKind::Admin, admintask::kAddCustomOption}, bus);
    bus.post(note::kPerformAdminTask, 0);
    bus.post(note::kPerformAdminTask, 1035);
    bus.post(note::kPerformAdminTask, admintask::kRemoveCustomOption);  // known, no command
    bus.post(note::kPerformAdminTask, task::kDrill);
    // Only the drill, the flash card game and the custom option command run, in posting order.
    EXPECT_EQ(ran, (std::vector<int>{task::kDrill, task::kFlashCardGame, 1031}));

    tasks.detach();
    bus.post(note::kPerformMenuTask, task::kDrill);
    bus.post(note::kPerformAdminTask, admintask::kAddCustomOption);
    // After detach, posts on both task notifications no longer reach the commands.
    EXPECT_EQ(ran.size(), 3u);
}

TEST(TaskDispatcher, ASecondClaimOnACodeIsRefusedAndReported)
{
    TaskDispatcher tasks;
    int first = 0, second = 0;
    const Task logons{TaskKind::Admin, admintask::kUserLogons};
    EXPECT_TRUE(tasks.setCommand(logons, [&] { ++first; }));
    // A second claim on a code already taken is refused and the first command stays.
    EXPECT_FALSE(tasks.setCommand(logons, [&] { ++second; }));
    // duplicates reports each refused second claim.
    EXPECT_EQ(tasks.duplicates(), std::vector<Task>{logons});
    EXPECT_TRUE(tasks.perform(logons));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(tasks.hasCommand(logons));
    // The same code number under the other kind is a different task and has no command.
    EXPECT_FALSE(tasks.hasCommand({TaskKind::Menu, admintask::kUserLogons}));
}

}  // namespace
}  // namespace qor
