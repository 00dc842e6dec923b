/*
 * Plays the planned runs on a few threads that each take the next free index from a shared
 * counter. Each result and error goes to the slot of its index, so no lock is needed for them and
 * the order stays the plan's.
 */
#include "app/sim/seed_runs.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace deepore::sim {

std::vector<RunResult> runAll(const std::vector<PlannedRun>& plan, unsigned jobs, std::string& error,
                              const std::function<void(double done)>& progress) {
  std::vector<RunResult> results(plan.size());
  std::vector<std::string> errors(plan.size());
  std::vector<double> done(plan.size(), 0);
  std::mutex progressMutex;
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < plan.size(); i = next++) {
      RunOptions options = plan[i].options;
      options.progress = nullptr;
      if (progress)
        options.progress = [&, i](double share) {
          // Covers both the shares and the callback, so calls to `progress` never overlap.
          const std::lock_guard<std::mutex> lock(progressMutex);
          done[i] = share;
          double sum = 0;
          for (double d : done) sum += d;
          progress(sum / static_cast<double>(plan.size()));
        };
      results[i] = runPolicy(*plan[i].policy, options, errors[i]);
    }
  };
  const unsigned workers = std::max(1u, std::min<unsigned>(jobs, static_cast<unsigned>(plan.size())));
  std::vector<std::thread> threads;
  for (unsigned w = 1; w < workers; ++w) threads.emplace_back(work);
  // The calling thread is a worker too, which is why the loop above starts at 1.
  work();
  for (std::thread& t : threads) t.join();
  error.clear();
  for (std::size_t i = 0; i < plan.size() && error.empty(); ++i)
    if (!errors[i].empty()) error = plan[i].policy->name + ", seed " + std::to_string(plan[i].options.seed) + ": " + errors[i];
  return results;
}

}  // namespace deepore::sim
