#pragma once

#include <SDL_thread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Worker threads that decode jobs handed in by one caller's thread, for the decoders of the
/// desktop. The workers start with the first job; each takes the front of the queue, runs `decode`
/// on it off the lock and marks it `ready` under the lock. `Job` has a `bool ready`; `decode` reads
/// the job's input and fills its answer, which the caller reads only once it is ready.
template <class Job>
class DecodeWorkers {
public:
    using Jobs = std::deque<std::shared_ptr<Job>>;

    explicit DecodeWorkers(void (*decode)(Job&)) : decode_(decode) {}
    ~DecodeWorkers() { stop(); }
    DecodeWorkers(const DecodeWorkers&) = delete;
    DecodeWorkers& operator=(const DecodeWorkers&) = delete;

    /// Queues `job` before the first waiting job that `goesAfter` holds for, or last, and starts
    /// `threads` workers if none has started yet.
    template <class GoesAfter>
    void push(std::shared_ptr<Job> job, unsigned threads, GoesAfter goesAfter) {
        {
            std::lock_guard lock(mutex_);
            const auto before = std::find_if(waiting_.begin(), waiting_.end(),
                                             [&](const std::shared_ptr<Job>& waiting) { return goesAfter(*waiting); });
            waiting_.insert(before, std::move(job));
        }
        if (workers_.empty())
            for (unsigned i = 0; i < threads; ++i) workers_.emplace_back(&DecodeWorkers::work, this);
        wake_.notify_one();
    }

    /// Ends the workers between jobs and waits for them: the jobs they did not take stay undecoded,
    /// and no job is pushed after.
    void stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& worker : workers_) worker.join();
        workers_.clear();
    }

    /// Waits until every job of `asked` is ready.
    void waitForAll(const Jobs& asked) {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] {
            return std::all_of(asked.begin(), asked.end(), [](const std::shared_ptr<Job>& job) { return job->ready; });
        });
    }

    /// Takes a job of `asked` that is ready, out of it, waiting for one if none is. Meanwhile this
    /// thread decodes too rather than only wait, taking the last waiting job, so that it is soon back.
    std::shared_ptr<Job> takeReady(Jobs& asked) {
        std::unique_lock lock(mutex_);
        for (;;) {
            const auto in =
                std::find_if(asked.begin(), asked.end(), [](const std::shared_ptr<Job>& job) { return job->ready; });
            if (in != asked.end()) {
                std::shared_ptr<Job> job = std::move(*in);
                asked.erase(in);
                return job;
            }
            if (waiting_.empty()) {
                ready_.wait(lock);
                continue;
            }
            auto next = std::move(waiting_.back());
            waiting_.pop_back();
            lock.unlock();
            run(*next);
            lock.lock();
        }
    }

private:
    void work() {
        // SDL keeps its error text for each thread, and a thread that it did not start frees it itself.
        struct Cleanup {
            ~Cleanup() { SDL_TLSCleanup(); }
        } cleanup;
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
                if (stopping_) return;
                job = std::move(waiting_.front());
                waiting_.pop_front();
            }
            run(*job);
        }
    }
    /// Decodes a job taken from `waiting_` and marks it ready.
    void run(Job& job) {
        decode_(job);
        {
            std::lock_guard lock(mutex_);
            job.ready = true;
        }
        ready_.notify_all();
    }

    void (*decode_)(Job&);
    std::mutex mutex_;
    std::condition_variable wake_, ready_;
    Jobs waiting_;          // under the lock: not yet taken by a worker
    bool stopping_ = false; // under the lock
    std::vector<std::thread> workers_;
};

} // namespace platform
