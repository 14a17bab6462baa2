// The one place where finished operations meet their reactions: what a result means for the
// hotspot and the window.
#pragma once

#include <functional>
#include <string>

namespace skyvane {

class ClientsPage;
class QueueRunner;
class Scheduler;
class Screen;
class Sharing;

class ResultDispatcher {
public:
    using Done = std::function<void()>;

    ResultDispatcher(Screen& screen, QueueRunner& mainQueue, Scheduler& scheduler, const Sharing& sharing,
                     ClientsPage& clients)
        : screen_(screen), mainQueue_(mainQueue), scheduler_(scheduler), sharing_(sharing), clients_(clients) {}

    // Called by both queues when a group ends or a command fails. Ids without a reaction are
    // ignored. It may refill the hotspot queue but never starts it: `done`, called once the
    // reaction (with its pause, if it has one) is through, lets the queue go on.
    void DispatchResult(const std::string& operationId, const std::string& stdoutText,
                        const std::string& stderrText, int exitCode, Done done);

private:
    void CreateAndStartEnded();
    void CreateAndStartFailed();
    void CreateFailed(const std::string& stderrText, int exitCode);
    void FirstStartFailed(const std::string& stdoutText, const std::string& stderrText, int exitCode);
    void Stopped();
    void DriversInspected(const std::string& stdoutText);
    void StatusRead(const std::string& stdoutText);
    void ShowRunningClientsLabels();

    Screen& screen_;
    QueueRunner& mainQueue_;
    Scheduler& scheduler_;
    const Sharing& sharing_;
    ClientsPage& clients_;
};

}  // namespace skyvane
