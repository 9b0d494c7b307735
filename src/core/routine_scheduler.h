// Keeps the routines of one world and resumes those whose wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/handle.h"
#include "core/routine.h"

namespace mv {

class Object;
class Component;

// The scheduler keeps a pointer to these and reads them at each wait and resume, so they must
// outlive its routines.
struct Clocks {
    double scaled = 0;
    double real = 0;
    std::int64_t frame = 0;
    std::int64_t physicsSteps = 0;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clocks& clocks);
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine to its first wait before returning, and an exception thrown on the way
    // reaches the caller. An empty routine is ignored; with a null starter only the host's
    // lifetime is watched.
    void start(Routine routine, Object& host, const Component* starter);
    void resumeDue();
    void endRoutinesOf(const Object& host);
    void endRoutinesStartedBy(const Component& starter);
    void endAll();
    int count() const;

    void suspend(Routine::Handle h, WaitClock clock, double amount);

private:
    struct Entry;
    void run(Entry& e);
    void finish(Entry& e);
    void compact();

    const Clocks* clocks_;
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace mv
