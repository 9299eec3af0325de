// Helper threads for the loaders: pictures and sounds are decoded on them
// while the main thread goes on opening the game, and whoever needs a result
// first either waits for it or, if no helper has begun it yet, does it itself,
// so a file asked for at once never queues behind the others.
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "sdl_internal.h"

namespace rlsdl {

enum : int { kWaiting, kRunning, kDone, kDropped };

namespace {

struct xpool {
    std::mutex lock;
    std::condition_variable wake;
    std::deque<JobPtr> queue;
    std::vector<std::thread> threads;
    bool stopping = false;

    // Helpers finish what they hold and stop; the jobs still queued are
    // dropped with the process.
    ~xpool() {
        {
            std::lock_guard<std::mutex> lk(lock);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread &t : threads) t.join();
    }
};

xpool &pool() {
    static xpool p;
    return p;
}

void runJob(const JobPtr &job) {
    job->work();
    job->work = nullptr;  // whatever it captured goes now, not with the last handle
    {
        std::lock_guard<std::mutex> lk(job->lock);
        job->state = kDone;
    }
    job->done.notify_all();
}

// Takes the job for this thread; false if another has it or it was dropped.
bool claim(const JobPtr &job) {
    int expected = kWaiting;
    return job->state.compare_exchange_strong(expected, kRunning);
}

void helper() {
    xpool &p = pool();
    for (;;) {
        JobPtr job;
        {
            std::unique_lock<std::mutex> lk(p.lock);
            p.wake.wait(lk, [&] { return p.stopping || !p.queue.empty(); });
            if (p.stopping) return;
            job = std::move(p.queue.front());
            p.queue.pop_front();
        }
        if (claim(job)) runJob(job);
    }
}

}  // namespace

JobPtr startJob(std::function<void()> work) {
    auto job = std::make_shared<xjob>();
    job->work = std::move(work);
    xpool &p = pool();
    {
        std::lock_guard<std::mutex> lk(p.lock);
        // A few helpers: decoding is short work, and the machine has other
        // things to do while the game opens (its window, the mixer).
        if (p.threads.empty()) {
            const int n = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4);
            for (int i = 0; i < n; i++) p.threads.emplace_back(helper);
        }
        p.queue.push_back(job);
    }
    p.wake.notify_one();
    return job;
}

void finishJob(const JobPtr &job) {
    if (!job) return;
    if (claim(job)) {
        runJob(job);
        return;
    }
    std::unique_lock<std::mutex> lk(job->lock);
    job->done.wait(lk, [&] { return job->state != kRunning; });
}

bool jobDone(const JobPtr &job) { return !job || job->state == kDone || job->state == kDropped; }

void dropJob(const JobPtr &job) {
    if (!job) return;
    int expected = kWaiting;
    if (job->state.compare_exchange_strong(expected, kDropped)) {
        job->work = nullptr;
        return;
    }
    finishJob(job);  // begun already: what it writes to must outlive it
}

}  // namespace rlsdl
