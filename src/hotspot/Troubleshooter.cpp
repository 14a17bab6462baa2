/*
 * Turns a list of checks into a chain of callbacks: a check's commands run in turn, their
 * collected output is judged into one entry of results_, and the end of that check starts the
 * next. A fix goes through the same chain and then repeats its own check, whose new outcome
 * decides whether the fix worked. busy_ holds from the start of a run or fix to its last callback
 * and turns away new requests, so stored indexes into results_ stay valid. A failed or late
 * command becomes a recorded run and does not break the chain.
 */
#include "hotspot/Troubleshooter.h"

#include <algorithm>

#include "platform/CodePage.h"

namespace skyvane {
namespace {

// Skips blank lines and trims line ends but keeps leading spaces: "\r\nDenied \r\n" first yields
// "\r", which trims to nothing, then "Denied". Text without a final newline ends at its size; text
// with nothing but blanks gives an empty string.
std::string FirstLine(const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string line = text.substr(pos, end - pos);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        if (!line.empty()) {
            return line;
        }
        pos = end + 1;
    }
    return {};
}

// Why a fix did not help: the first of its commands that failed, with its first words. (A step
// Windows had done already, such as starting a running service, fails too; the check again
// decides whether the fix worked.)
std::wstring FailedStep(const std::vector<CommandRun>& runs) {
    for (const auto& run : runs) {
        if (run.started && !run.timedOut && run.exitCode == 0) {
            continue;
        }
        std::wstring detail = platform::FromSystemCodePage(run.commandLine);
        // Error output is consulted only when standard output has no line with text in it.
        const std::string line = FirstLine(run.out).empty() ? FirstLine(run.err) : FirstLine(run.out);
        if (!line.empty()) {
            detail += L": " + platform::FromSystemCodePage(line);
        }
        return detail;
    }
    return {};
}

}  // namespace

// The launcher and both schedulers are kept by reference, so they must outlive this object.
Troubleshooter::Troubleshooter(ProcessLauncher& launcher, Scheduler& scheduler,
                               std::function<TroubleshootFacts()> facts, Scheduler* limits)
    : launcher_(launcher),
      scheduler_(scheduler),
      limits_(limits ? *limits : scheduler),
      factsSource_(std::move(facts)) {}

Troubleshooter::~Troubleshooter() {
    *alive_ = false;
}

void Troubleshooter::Show() {
    if (view_) {
        view_->ShowChecks(results_);
    }
}

void Troubleshooter::Finished() {
    // Cleared before the view hears of it, so a view that answers by calling Run or ApplyFix is
    // not turned away.
    busy_ = false;
    if (view_) {
        view_->ShowBusy(false);
    }
}

void Troubleshooter::Run() {
    if (busy_) {
        return;
    }
    busy_ = true;
    // Taken once per run: every check, and a later fix with its repeat check, works from this same
    // snapshot until the next Run.
    facts_ = factsSource_();
    results_.clear();
    for (const CheckKind kind : ChecksFor(facts_)) {
        CheckResult pending;
        pending.kind = kind;
        results_.push_back(pending);
    }
    if (view_) {
        view_->ShowBusy(true);
    }
    Show();
    RunNextCheck(0);
}

// Each check passes on to the next only from its completion callback, so two checks never overlap.
// An empty list goes straight to Finished.
void Troubleshooter::RunNextCheck(std::size_t index) {
    if (index >= results_.size()) {
        Finished();
        return;
    }
    RunCheck(index, false, [this, index] { RunNextCheck(index + 1); });
}

// Replaces entry `index` with a new judgement, shows it, then calls `then`. `alone` marks a repeat
// after a fix, where the old outcome has to be shown as Running first.
void Troubleshooter::RunCheck(std::size_t index, bool alone, std::function<void()> then) {
    const CheckKind kind = results_[index].kind;
    if (alone) {
        results_[index].outcome = CheckOutcome::Running;
        Show();
    }
    RunCommands(CheckCommands(kind, facts_), kCheckCommandLimitMs,
                [this, index, kind, then](std::vector<CommandRun> runs) {
                    if (kind != CheckKind::ClientsWithoutAddress) {
                        results_[index] = JudgeCheck(kind, runs, facts_);
                        Show();
                        then();
                        return;
                    }
                    const auto first = DevicesWithoutAddress(runs, facts_);
                    if (first.empty()) {
                        results_[index] = JudgeCheck(kind, runs, facts_);
                        Show();
                        then();
                        return;
                    }
                    // A device asks for its address as it joins and the sharing service answers
                    // within seconds; give those seen without one their grace time, then look
                    // again. Only those still without an address were refused one.
                    scheduler_.After(kAddressGraceMs, [this, index, kind, then, first,
                                                       alive = std::weak_ptr<bool>(alive_)] {
                        if (alive.expired()) {
                            return;
                        }
                        RunCommands(CheckCommands(kind, facts_), kCheckCommandLimitMs,
                                    [this, index, kind, then, first](std::vector<CommandRun> again) {
                                        std::vector<std::string> refused;
                                        // Only devices missing an address in both looks count.
                                        // With A and B in the first and B and C in the second, B
                                        // alone is refused: A got its address, and C has not had
                                        // its grace time yet.
                                        for (const auto& mac : DevicesWithoutAddress(again, facts_)) {
                                            if (std::find(first.begin(), first.end(), mac) != first.end()) {
                                                refused.push_back(mac);
                                            }
                                        }
                                        // The narrowed list is used only if both runs are there
                                        // and the first command started and ended in time;
                                        // otherwise the general judgement takes the runs as they
                                        // are.
                                        results_[index] =
                                            again.size() == 2 && !again[0].timedOut && again[0].started
                                                ? JudgeDevicesWithoutAddress(refused, again, facts_)
                                                : JudgeCheck(kind, again, facts_);
                                        Show();
                                        then();
                                    });
                    });
                });
}

void Troubleshooter::ApplyFix(int index) {
    // FirstFix() gives -1 when nothing can be fixed, so its answer may be passed here unchecked.
    if (busy_ || index < 0 || static_cast<std::size_t>(index) >= results_.size()) {
        return;
    }
    const FixKind fix = results_[static_cast<std::size_t>(index)].fix;
    if (fix == FixKind::None || results_[static_cast<std::size_t>(index)].outcome != CheckOutcome::Problem) {
        return;
    }
    busy_ = true;
    if (view_) {
        view_->ShowBusy(true);
    }
    const auto at = static_cast<std::size_t>(index);
    auto checkAgain = [this, at, fix](std::vector<CommandRun> fixRuns) {
        RunCheck(at, true, [this, at, fix, fixRuns] {
            // The repeated check decides, not the fix's exit codes: a fix with a failed command
            // still counts as working if the check now passes.
            const bool worked = results_[at].outcome == CheckOutcome::Passed;
            const std::wstring detail = worked ? std::wstring() : FailedStep(fixRuns);
            // Must come after the check, which replaces the whole entry. The fix's commands then
            // stand ahead of the check's own.
            results_[at].runs.insert(results_[at].runs.begin(), fixRuns.begin(), fixRuns.end());
            Show();
            if (view_) {
                view_->ShowFixOutcome(fix, worked, detail);
            }
            Finished();
        });
    };
    if (fix == FixKind::ShareChosenPair) {
        // Never inside the click: the sharing script waits for its end while events go on.
        scheduler_.After(0, [this, checkAgain, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.expired()) {
                return;
            }
            // Sharing goes through sharePair_ rather than the launcher, so a run is made up for
            // it. That lets FailedStep and the result list treat it like any command; without a
            // sharer it counts as not started.
            CommandRun run;
            run.commandLine = "ics.vbs \"" + platform::ToSystemCodePage(facts_.chosenConnection) + "\" \"" +
                              platform::ToSystemCodePage(facts_.hotspotConnection) + "\" true";
            run.started = static_cast<bool>(sharePair_);
            run.exitCode = sharePair_ && sharePair_() ? 0 : 1;
            checkAgain({run});
        });
        return;
    }
    RunCommands(FixCommands(fix), kFixCommandLimitMs, checkAgain);
}

void Troubleshooter::RunCommands(std::vector<std::string> commands, int limitMs, RunsDone done) {
    RunFrom(std::make_shared<std::vector<std::string>>(std::move(commands)), 0, limitMs,
            std::make_shared<std::vector<CommandRun>>(), std::move(done));
}

// Adds exactly one run per command, whether it ended, failed to start or timed out, then calls
// itself for the next. So runs[i] always belongs to commands[i], and an empty list calls `done` at
// once. The shared pointers keep both lists alive between callbacks.
void Troubleshooter::RunFrom(std::shared_ptr<std::vector<std::string>> commands, std::size_t next,
                             int limitMs, std::shared_ptr<std::vector<CommandRun>> runs, RunsDone done) {
    if (next >= commands->size()) {
        done(*runs);
        return;
    }
    CommandRun run;
    run.commandLine = (*commands)[next];
    // One of the two ends (the command's or its time limit's) counts; the other finds it taken.
    auto settled = std::make_shared<bool>(false);
    auto finish = [this, commands, next, limitMs, runs, done, settled,
                   alive = std::weak_ptr<bool>(alive_)](CommandRun ended) {
        // The lifetime test comes first because the rest uses `this`, which the callback does not
        // keep alive.
        if (alive.expired() || *settled) {
            return;
        }
        *settled = true;
        runs->push_back(std::move(ended));
        RunFrom(commands, next + 1, limitMs, runs, done);
    };
    const bool launched = launcher_.Launch(
        run.commandLine, [finish, run](int exitCode, const std::string& out, const std::string& err) {
            CommandRun ended = run;
            ended.exitCode = exitCode;
            ended.out = out;
            ended.err = err;
            finish(ended);
        });
    if (!launched) {
        CommandRun failed = run;
        failed.started = false;
        // Never inside this call: the caller may still be setting up.
        scheduler_.After(0, [finish, failed] { finish(failed); });
        return;
    }
    // The timer is not cancelled when the command ends first; it still fires and finds `settled`
    // set. If it wins, the run is recorded without output and the next command starts.
    limits_.After(limitMs, [finish, run] {
        CommandRun late = run;
        late.timedOut = true;
        finish(late);
    });
}

}  // namespace skyvane
