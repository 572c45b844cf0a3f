// Seeded random sessions of host actions over four images, with every invariant checked after
// every action, under the sanitizers: with a polite host, and with a hostile one that changes
// its lists and images between actions.
//
// By default 20 sessions of 5,000 actions each run, seeds 1 to 20. The environment changes that:
//   TAMRIVEL_STRESS_SEED=n        replays the one session of seed n (to reproduce a failure)
//   TAMRIVEL_STRESS_ACTIONS=n     actions per session
//   TAMRIVEL_STRESS_SESSIONS=n    number of sessions, seeds from TAMRIVEL_STRESS_FIRST_SEED on
// A longer soak is simply more sessions or more actions, for example
//   TAMRIVEL_STRESS_SESSIONS=500 TAMRIVEL_STRESS_FIRST_SEED=1000 bin/stress_test
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "platform/ScratchDir.h"
#include "stress/InvariantCheck.h"
#include "stress/StressDriver.h"
#include "stress/StressHost.h"

namespace {

constexpr size_t kTrailLength = 25;

uint64_t EnvNumber(const char *Name, uint64_t Default) {
  const char *Value = std::getenv(Name);
  if (Value == nullptr || *Value == '\0') return Default;
  return std::strtoull(Value, nullptr, 10);
}

std::string Trail(const std::deque<std::string> &Actions) {
  std::string Text;
  for (const std::string &Action : Actions) Text += "  " + Action + "\n";
  return Text;
}

// Runs one session; reports the first broken invariant with the actions that led to it.
void RunSession(uint64_t Seed, uint64_t Actions, stress::THostMode Mode) {
  // Printed first, so that even a crash the sanitizers stop names the seed to replay.
  std::fprintf(stderr, "stress: seed %llu, %llu actions (replay: TAMRIVEL_STRESS_SEED=%llu)\n",
               static_cast<unsigned long long>(Seed), static_cast<unsigned long long>(Actions),
               static_cast<unsigned long long>(Seed));
  testfiles::TScratchDir Dir{testfiles::TScratchDir::Enter};
  stress::TStressHost Host;
  stress::TStressDriver Driver(Host, Seed, Mode);
  stress::TInvariantCheck Check(Host);
  std::deque<std::string> Recent;
  for (uint64_t Step = 0; Step < Actions; ++Step) {
    Recent.push_back(Driver.Step());
    if (Recent.size() > kTrailLength) Recent.pop_front();
    const std::string Failure = Check.Check();
    if (!Failure.empty()) {
      ADD_FAILURE() << "seed " << Seed << ", action " << Step << ": " << Failure
                    << "\nreplay with TAMRIVEL_STRESS_SEED=" << Seed << "\nlast actions:\n"
                    << Trail(Recent);
      return;
    }
  }
}

void RunSessions(stress::THostMode Mode) {
  const uint64_t Actions = EnvNumber("TAMRIVEL_STRESS_ACTIONS", 5000);
  if (std::getenv("TAMRIVEL_STRESS_SEED") != nullptr) {
    RunSession(EnvNumber("TAMRIVEL_STRESS_SEED", 1), Actions, Mode);
    return;
  }
  const uint64_t First = EnvNumber("TAMRIVEL_STRESS_FIRST_SEED", 1);
  const uint64_t Sessions = EnvNumber("TAMRIVEL_STRESS_SESSIONS", 20);
  for (uint64_t Seed = First; Seed < First + Sessions; ++Seed) RunSession(Seed, Actions, Mode);
}

TEST(Stress, RandomSessionsKeepEveryInvariant) { RunSessions(stress::THostMode::Polite); }

// The same actions, and between them the host deletes objects the plug-in holds, adds its own,
// closes images its panels still show and sends panels its table has no entry for.
TEST(Stress, SessionsWithAHostThatChangesThingsKeepEveryInvariant) {
  RunSessions(stress::THostMode::Hostile);
}

}  // namespace
