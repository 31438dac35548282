/*
 * Carries HTTP requests from their callers to a network thread and back. Submit queues a Job and
 * wakes the thread, Serve takes it into a running transfer, and Report writes progress and results
 * into the job's state under the lock. The state is fetched either by Step, for requests made with
 * Begin, or by blocking in SendAndWait. Stop is final: requests still open then fail, as do later
 * ones.
 */
#include "engine/platform/native/curl_backend.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "engine/platform/native/curl_transfer.h"

namespace tamberlode {
namespace {

constexpr int kLongestSleepMilliseconds = 60'000;
constexpr char kQuitting[] = "The program is quitting";

// What the two sides share of one request, under the back end's lock.
struct Job {
    HttpMessage message;
    HttpLimits limits;
    HttpRequest state;
    bool cancelled = false;
};

class CurlBackend final : public HttpBackend {
public:
    // A std::thread destroyed while joinable ends the process, so the thread is stopped and joined
    // first.
    ~CurlBackend() override { Stop(); }

    void Begin(const HttpMessage& message, const HttpLimits& limits,
               std::weak_ptr<HttpRequest> request) override {
        _watched.push_back({Submit(message, limits), std::move(request)});
    }

    void Step() override {
        if (_watched.empty()) return;
        const std::lock_guard lock(_lock);
        std::erase_if(_watched, [this](const Watched& watched) {
            const std::shared_ptr<HttpRequest> request = watched.request.lock();
            if (!request) {
                // Nobody holds the request any more, so the network thread is told to drop the
                // transfer; the flag alone wouldn't end its sleep.
                watched.job->cancelled = true;
                Wake();
                return true;
            }
            // Until it is done, there is nothing in it to move but the progress.
            *request = std::move(watched.job->state);
            return request->done;
        });
    }

    void Stop() override {
        std::unique_lock lock(_lock);
        _stopped = true;
        Wake();
        // Report needs the lock to see _stopped, so joining with it held would never return.
        lock.unlock();
        if (_thread.joinable()) _thread.join();
    }

    HttpRequest SendAndWait(const HttpMessage& message, const HttpLimits& limits) override {
        const std::shared_ptr<Job> job = Submit(message, limits);
        std::unique_lock lock(_lock);
        _concluded.wait(lock, [&] { return job->state.done; });
        return std::move(job->state);
    }

private:
    struct Watched {
        std::shared_ptr<Job> job;
        std::weak_ptr<HttpRequest> request;
    };

    struct Running {
        Running(CURLM* multi, std::shared_ptr<Job> taken)
            : job(std::move(taken)), transfer(multi, job->message, job->limits) {}

        // Declared before the transfer, whose constructor reads the message through it. The
        // entries live in a list because a transfer gives libcurl its own address and must not
        // move.
        std::shared_ptr<Job> job;
        CurlTransfer transfer;
    };

    std::shared_ptr<Job> Submit(const HttpMessage& message, const HttpLimits& limits) {
        auto job = std::make_shared<Job>(Job{message, limits});
        const std::lock_guard lock(_lock);
        if (_stopped) {
            job->state.Fail(kQuitting);
            return job;
        }
        _submitted.push_back(job);
        // Until the new thread has set _multi, Wake does nothing, and needn't: the job is already
        // queued for the first TakeSubmitted.
        if (!_thread.joinable()) _thread = std::thread(&CurlBackend::Serve, this);
        Wake();
        return job;
    }

    void Wake() {
        if (_multi) curl_multi_wakeup(_multi);
    }

    // The network thread. It never holds the lock while libcurl works.
    void Serve() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        CURLM* multi = curl_multi_init();
        std::list<Running> running;
        for (bool more = true; more;) {
            for (auto& job : TakeSubmitted(multi)) running.emplace_back(multi, std::move(job));
            int unused = 0;
            curl_multi_perform(multi, &unused);

            std::list<Running> ended;
            more = Report(multi, running, ended);
            // A wake-up sent before the poll makes it return at once, so a job queued since
            // TakeSubmitted isn't slept through.
            if (more && ended.empty()) {
                curl_multi_poll(multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
            }
        }
        curl_multi_cleanup(multi);
    }

    std::vector<std::shared_ptr<Job>> TakeSubmitted(CURLM* wakeable) {
        const std::lock_guard lock(_lock);
        _multi = wakeable;
        return std::exchange(_submitted, {});
    }

    // Tells the jobs how they stand and moves those that are over to `ended`. False once stopped.
    bool Report(CURLM* multi, std::list<Running>& running, std::list<Running>& ended) {
        const std::lock_guard lock(_lock);
        int unused = 0;
        while (const CURLMsg* news = curl_multi_info_read(multi, &unused)) {
            for (auto& [job, transfer] : running) {
                if (transfer.handle() != news->easy_handle) continue;
                transfer.Conclude(news->data.result, job->state);
            }
        }
        for (auto next = running.begin(); next != running.end();) {
            const auto entry = next++;
            HttpRequest& state = entry->job->state;
            if (!entry->transfer.handle()) state.Fail("The network library could not start");
            // A transfer that has concluded keeps its result even when stopping. The others fail,
            // so the whole list moves to `ended` and leaves the multi handle before
            // curl_multi_cleanup.
            if (!state.done && _stopped) state.Fail(kQuitting);
            if (!state.done) state.progress = entry->transfer.progress();
            if (state.done || entry->job->cancelled) ended.splice(ended.end(), running, entry);
        }
        // Jobs queued since the last TakeSubmitted have no transfer, and SendAndWait would wait
        // for them for ever. Clearing _multi keeps Wake from using the handle once it is cleaned
        // up.
        if (_stopped) {
            for (const auto& job : _submitted) job->state.Fail(kQuitting);
            _multi = nullptr;
        }
        _concluded.notify_all();
        return !_stopped;
    }

    std::vector<Watched> _watched;  // main thread only

    std::mutex _lock;
    std::condition_variable _concluded;
    std::vector<std::shared_ptr<Job>> _submitted;
    CURLM* _multi = nullptr;
    bool _stopped = false;
    std::thread _thread;
};

}  // namespace

std::shared_ptr<HttpBackend> MakeCurlBackend() {
    return std::make_shared<CurlBackend>();
}

}  // namespace tamberlode
