/*
 * Drives coroutines through their waits: start takes the handle over and runs it to its first
 * wait, the awaiter calls back into suspend to record when it is due, and resumeDue resumes it
 * once its clock gets there. Ending the routines of one object or component leaves their entries
 * in the list until compact drops them, so the indexes hold while resumeDue walks it.
 */
#include "core/routine_scheduler.h"

#include <algorithm>

#include "core/component.h"
#include "core/object.h"

namespace mv {
namespace {
// Scaled waits compare with a little slack so that 30 frames of 1/60 s make exactly 0.5 s.
constexpr double kWaitSlack = 1e-6;
}  // namespace

struct RoutineScheduler::Entry {
    Routine::Handle handle;
    const Object* host = nullptr;
    std::weak_ptr<const char> hostLife;
    std::weak_ptr<const char> starterLife;
    bool hasStarter = false;
    const Component* starter = nullptr;
    WaitClock clock = WaitClock::frame;
    double until = 0;
    std::int64_t suspendedFrame = 0;
    bool running = false;
    bool ended = false;
};

RoutineScheduler::RoutineScheduler(const Clocks& clocks) : clocks_(&clocks) {}

RoutineScheduler::~RoutineScheduler() { endAll(); }

void RoutineScheduler::start(Routine routine, Object& host, const Component* starter) {
    Routine::Handle h = routine.release();
    if (!h) return;
    auto entry = std::make_unique<Entry>();
    entry->handle = h;
    entry->host = &host;
    entry->hostLife = host.lifetime().watch();
    if (starter) {
        entry->hasStarter = true;
        entry->starter = starter;
        entry->starterLife = starter->lifetime().watch();
    }
    h.promise().scheduler = this;
    // The record is held by unique_ptr, so this pointer stays good when entries_ grows and moves
    // its elements.
    h.promise().entry = entry.get();
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    run(e);
}

void RoutineScheduler::suspend(Routine::Handle h, WaitClock clock, double amount) {
    auto* e = static_cast<Entry*>(h.promise().entry);
    e->clock = clock;
    e->suspendedFrame = clocks_->frame;
    switch (clock) {
        case WaitClock::scaled: e->until = clocks_->scaled + amount; break;
        case WaitClock::real: e->until = clocks_->real + amount; break;
        case WaitClock::frame: e->until = static_cast<double>(clocks_->frame) + amount; break;
        // Begun at step count 7, a wait of 1 is due at 8, so steps that ran earlier do not count.
        case WaitClock::physicsStep: e->until = static_cast<double>(clocks_->physicsSteps) + amount; break;
    }
}

void RoutineScheduler::run(Entry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    // Copied out first, because finish may destroy the coroutine frame that holds the promise.
    // Rethrowing comes last, so the entry is already ended when the caller sees the exception.
    std::exception_ptr error = e.handle.promise().error;
    if (e.handle.done() || e.ended) finish(e);
    if (error) std::rethrow_exception(error);
}

void RoutineScheduler::finish(Entry& e) {
    e.ended = true;
    // A routine can end itself, for instance by deactivating its own object, and a coroutine must
    // not be destroyed while it runs. It is then only marked as ended, and run destroys it once
    // control is back.
    if (e.handle && !e.running) {
        e.handle.destroy();
        e.handle = {};
    }
}

void RoutineScheduler::resumeDue() {
    // Routines started while resuming are appended and wait at least until the next frame.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.ended) continue;
        // A starterLife that was never set also reads as expired, so hasStarter keeps routines
        // without a starter from ending here.
        if (e.hostLife.expired() || (e.hasStarter && e.starterLife.expired())) {
            finish(e);
            continue;
        }
        // No wait ends in the frame it began: a scaled wait of 0 is due at once by its clock, yet
        // resumes one frame later.
        if (clocks_->frame <= e.suspendedFrame) continue;
        bool due = false;
        switch (e.clock) {
            case WaitClock::scaled: due = clocks_->scaled + kWaitSlack >= e.until; break;
            case WaitClock::real: due = clocks_->real + kWaitSlack >= e.until; break;
            case WaitClock::frame: due = static_cast<double>(clocks_->frame) >= e.until; break;
            case WaitClock::physicsStep: due = static_cast<double>(clocks_->physicsSteps) >= e.until; break;
        }
        if (due) run(e);
    }
    compact();
}

void RoutineScheduler::endRoutinesOf(const Object& host) {
    for (auto& e : entries_)
        if (!e->ended && e->host == &host) finish(*e);
}

void RoutineScheduler::endRoutinesStartedBy(const Component& starter) {
    for (auto& e : entries_)
        if (!e->ended && e->starter == &starter) finish(*e);
}

void RoutineScheduler::endAll() {
    for (auto& e : entries_)
        if (!e->ended) finish(*e);
    compact();
}

int RoutineScheduler::count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->ended; }));
}

void RoutineScheduler::compact() {
    // An entry that is still running stays, since run goes on using it after the resume returns.
    std::erase_if(entries_, [](const auto& e) { return e->ended && !e->running && !e->handle; });
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->suspend(h, clock, amount);
}

}  // namespace mv
