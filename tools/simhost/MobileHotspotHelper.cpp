#include "MobileHotspotHelper.h"

#include <chrono>
#include <thread>

#include "CommandLine.h"
#include "StoreTethering.h"
#include "core/mobilehelper/HelperSession.h"
#include "store/Text.h"

namespace skyvane::simhost {
namespace {

void WriteCrLf(const std::function<void(const std::string&)>& sink, const std::string& text) {
    if (!text.empty()) {
        std::string out = ToCrLf(text);
        if (out.back() != '\n') {
            out += "\r\n";
        }
        sink(out);
    }
}

// The next line of standard input without its line end; false at the end of the input.
class LineSource {
public:
    explicit LineSource(const Io& io) : io_(io) {}
    bool Next(std::string& line) {
        if (io_.readLine) {
            return io_.readLine(line);
        }
        if (!loaded_) {
            text_ = io_.readInput ? io_.readInput() : std::string();
            loaded_ = true;
        }
        if (at_ >= text_.size()) {
            return false;
        }
        std::size_t end = text_.find('\n', at_);
        if (end == std::string::npos) {
            end = text_.size();
        }
        line = text_.substr(at_, end - at_);
        at_ = end + 1;
        return true;
    }

private:
    const Io& io_;
    bool loaded_ = false;
    std::string text_;
    std::size_t at_ = 0;
};

MobileHotspotReply Answer(HostStore& store, HelperSession& session, const std::vector<std::string>& words) {
    MobileHotspotReply reply;
    store.Transaction([&] { reply = session.Handle(words); });
    return reply;
}

// One request after another, each answered and flushed before the next line is read. The store
// is read afresh for every request and no transaction stays open between them, so whatever
// changes the machine meanwhile is seen by the next request.
int Serve(HostStore& store, const Io& io) {
    if (io.started) {
        io.started();
    }
    StoreTethering tethering(store);
    HelperSession session(tethering, true);
    LineSource input(io);
    std::string line;
    while (input.Next(line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line == "quit") {
            break;
        }
        if (Trim(line).empty()) {
            continue;
        }
        const std::string logged = std::string(kServeLogPrefix) + line;
        const auto rule = store.TakeFailRule(logged);
        if (rule && rule->delayMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(rule->delayMs));
        }
        if (rule && !rule->runToo) {
            // The helper answers with the rule's text and dies, as a crashed helper would.
            store.AppendLog(logged, rule->exitCode);
            WriteCrLf(io.writeOut, rule->out);
            WriteCrLf(io.writeErr, rule->err);
            return rule->exitCode;
        }
        // Logged before the answer leaves, so whoever has read the answer finds the request.
        const MobileHotspotReply reply = Answer(store, session, SplitHelperRequest(line));
        store.AppendLog(logged, reply.ok ? 0 : 1);
        io.writeOut(SerializeMobileHotspotReply(reply));
        if (rule) {
            WriteCrLf(io.writeOut, rule->out);
            WriteCrLf(io.writeErr, rule->err);
        }
    }
    store.Transaction([&] { session.Finish(); });
    return 0;
}

}  // namespace

int RunMobileHotspotHelper(HostStore& store, const std::string& args, const Io& io) {
    // The program passes plain words; the helper reads them as Windows splits its command line.
    const std::vector<std::string> words = SplitWords(args);
    if (words.size() == 1 && words[0] == "serve") {
        return Serve(store, io);
    }
    StoreTethering tethering(store);
    HelperSession session(tethering, false);
    const MobileHotspotReply reply = Answer(store, session, words);
    io.writeOut(SerializeMobileHotspotReply(reply));
    return reply.ok ? 0 : 1;
}

}  // namespace skyvane::simhost
