// The troubleshooter: runs the checks that apply to the way in use one command at a time, each
// with a time limit, never blocking the window; shows each result as it comes; applies a fix
// and checks again. The checks themselves (commands, judgements, fixes) are the pure core's
// (core/troubleshoot); this part runs them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/troubleshoot/TroubleshootChecks.h"
#include "engine/ProcessLauncher.h"
#include "engine/Scheduler.h"

namespace skyvane {

// What a troubleshooter window shows; a test records it.
class TroubleshooterView {
public:
    virtual ~TroubleshooterView() = default;
    // Every check, those still to come as Running, each time one finishes.
    virtual void ShowChecks(const std::vector<CheckResult>& results) = 0;
    // A fix was applied: what it changed, or why it did not help (`worked` false).
    virtual void ShowFixOutcome(FixKind fix, bool worked, const std::wstring& detail) = 0;
    // Checks or a fix running (true), or all through (false).
    virtual void ShowBusy(bool busy) = 0;
};

class Troubleshooter {
public:
    // `facts` is asked at each run: the way, the chosen connection and the rest can change
    // between two runs.
    // `limits` times the commands (null: `scheduler`).
    Troubleshooter(ProcessLauncher& launcher, Scheduler& scheduler, std::function<TroubleshootFacts()> facts,
                   Scheduler* limits = nullptr);
    ~Troubleshooter();
    Troubleshooter(const Troubleshooter&) = delete;
    Troubleshooter& operator=(const Troubleshooter&) = delete;

    void SetView(TroubleshooterView* view) { view_ = view; }
    // Carries out FixKind::ShareChosenPair: shares the chosen connection with the hotspot's the
    // way a start does, and says whether Windows did.
    void SetPairSharer(std::function<bool()> sharePair) { sharePair_ = std::move(sharePair); }

    // Runs every check again from the first; ignored while checks or a fix run.
    void Run();
    // Applies the fix of check `index` (as results() numbers them), then runs that check again.
    // Ignored while busy or when that check offers no fix.
    void ApplyFix(int index);
    // The first check offering a fix, if any (-1).
    int FirstFix() const { return FirstFixable(results_); }

    bool Busy() const { return busy_; }
    const std::vector<CheckResult>& Results() const { return results_; }
    const TroubleshootFacts& Facts() const { return facts_; }

private:
    using RunsDone = std::function<void(std::vector<CommandRun>)>;

    void RunCheck(std::size_t index, bool alone, std::function<void()> then);
    void RunNextCheck(std::size_t index);
    // Runs `commands` one after another, each within `limitMs`, and hands over their runs.
    void RunCommands(std::vector<std::string> commands, int limitMs, RunsDone done);
    void RunFrom(std::shared_ptr<std::vector<std::string>> commands, std::size_t next, int limitMs,
                 std::shared_ptr<std::vector<CommandRun>> runs, RunsDone done);
    void Finished();
    void Show();

    ProcessLauncher& launcher_;
    Scheduler& scheduler_;
    Scheduler& limits_;
    std::function<TroubleshootFacts()> factsSource_;
    std::function<bool()> sharePair_;
    TroubleshooterView* view_ = nullptr;
    TroubleshootFacts facts_;
    std::vector<CheckResult> results_;
    bool busy_ = false;
    // Ends that arrive after this object is gone, or after their command's time ran out, are
    // dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace skyvane
