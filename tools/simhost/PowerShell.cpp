// powershell.exe (Windows PowerShell 5.1) as far as the program uses it: `-File` with the
// mobile-hotspot script, whose verbs the simulated machine carries out itself (there is no
// PowerShell here). `serve` answers requests from standard input for as long as it lives.
#include "PowerShell.h"

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "CommandLine.h"
#include "MobileHotspotScript.h"
#include "store/Text.h"

namespace skyvane::simhost {
namespace {

// powershell.exe's own parameters; a unique prefix names one, as PowerShell reads them.
struct Parameter {
    const char* name;
    bool takesValue;
};
constexpr Parameter kParameters[] = {
    {"PSConsoleFile", true},
    {"Version", true},
    {"NoLogo", false},
    {"NoExit", false},
    {"Sta", false},
    {"Mta", false},
    {"NoProfile", false},
    {"NonInteractive", false},
    {"InputFormat", true},
    {"OutputFormat", true},
    {"WindowStyle", true},
    {"EncodedCommand", true},
    {"ConfigurationName", true},
    {"File", true},
    {"ExecutionPolicy", true},
    {"Command", true},
};

const Parameter* FindParameter(const std::string& word) {
    std::string wanted = AsciiLower(word.substr(1));
    if (wanted == "ep") {
        wanted = "executionpolicy";  // its alias
    }
    const Parameter* found = nullptr;
    for (const auto& parameter : kParameters) {
        const std::string name = AsciiLower(parameter.name);
        if (name == wanted) {
            return &parameter;
        }
        if (!wanted.empty() && name.compare(0, wanted.size(), wanted) == 0) {
            if (found) {
                return nullptr;  // ambiguous
            }
            found = &parameter;
        }
    }
    return found;
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void WriteCrLf(const std::function<void(const std::string&)>& sink, const std::string& text) {
    if (!text.empty()) {
        std::string out = ToCrLf(text);
        if (out.back() != '\n') {
            out += "\r\n";
        }
        sink(out);
    }
}

// Why a script may not run under the effective execution policy; empty when it may.
std::string PolicyRefusal(const std::string& policy, const std::string& path) {
    const std::string lower = AsciiLower(policy);
    if (lower == "bypass" || lower == "unrestricted" || lower == "remotesigned") {
        return "";  // a local file needs no signature under RemoteSigned
    }
    if (lower == "allsigned") {
        return "File " + path + " cannot be loaded. The file " + path +
               " is not digitally signed. You cannot run this script on the current system.";
    }
    return "File " + path +
           " cannot be loaded because running scripts is disabled on this system. For more information, see "
           "about_Execution_Policies at https:/go.microsoft.com/fwlink/?LinkID=135170.";
}

// A request's words as the script splits them: at every single blank, so two blanks make an
// empty word.
std::vector<std::string> SplitRequest(const std::string& line) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(' ', start);
        words.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return words;
        }
        start = end + 1;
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

// One request after another, each answered and flushed before the next line is read. The store
// is read afresh for every request and no transaction stays open between them, so whatever
// changes the machine meanwhile is seen by the next request.
int Serve(HostStore& store, const Io& io) {
    if (io.started) {
        io.started();
    }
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
        const auto words = SplitRequest(line);
        const std::string logged = std::string(kServeLogPrefix) + line;
        const auto rule = store.TakeFailRule(logged);
        if (rule && rule->delayMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(rule->delayMs));
        }
        if (rule && !rule->runToo) {
            // The helper answers with the rule's text and dies, as a crashed PowerShell would.
            store.AppendLog(logged, rule->exitCode);
            WriteCrLf(io.writeOut, rule->out);
            WriteCrLf(io.writeErr, rule->err);
            return rule->exitCode;
        }
        // Logged before the answer leaves, so whoever has read the answer finds the request.
        const ScriptAnswer answer = RunMobileHotspotRequest(store, words, true);
        store.AppendLog(logged, answer.ok ? 0 : 1);
        io.writeOut(answer.block);
        if (rule) {
            WriteCrLf(io.writeOut, rule->out);
            WriteCrLf(io.writeErr, rule->err);
        }
    }
    return 0;
}

}  // namespace

int RunPowerShell(HostStore& store, const std::string& args, const Io& io) {
    const auto words = SplitWords(args);
    std::string policy;
    std::string file;
    std::size_t scriptArgs = words.size();
    auto fail = [&](const std::string& message) {
        WriteCrLf(io.writeErr, message);
        return 1;
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.size() < 2 || (word[0] != '-' && word[0] != '/')) {
            return fail("This simulated PowerShell runs only a script given with -File; it got " + word +
                        ".");
        }
        const Parameter* parameter = FindParameter(word);
        if (!parameter) {
            return fail(
                "-" + word.substr(1) + " : The term '" + word +
                "' is not recognized as the name of a cmdlet, function, script file, or operable program.");
        }
        const std::string name = parameter->name;
        if (name == "Command" || name == "EncodedCommand") {
            return fail("This simulated PowerShell runs only a script given with -File.");
        }
        if (parameter->takesValue && i + 1 >= words.size()) {
            return fail("Missing argument in parameter list.");
        }
        if (name == "File") {
            file = words[i + 1];
            scriptArgs = i + 2;
            break;
        }
        if (name == "ExecutionPolicy") {
            policy = words[i + 1];
        }
        i += parameter->takesValue ? 1 : 0;
    }
    if (file.empty()) {
        return fail("This simulated PowerShell runs only a script given with -File.");
    }
    struct stat info {};
    // Windows PowerShell ends with -196608 here; a POSIX exit status keeps 8 bits of it, which
    // would read as success, so the simulated one ends with 1.
    if (stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return fail("The argument '" + file +
                    "' to the -File parameter does not exist. Provide the path to an "
                    "existing '.ps1' file as an argument to the -File parameter.");
    }
    const std::string name = AsciiLower(BaseName(file));
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".ps1") != 0) {
        return fail("Processing -File '" + file +
                    "' failed because the file does not have a '.ps1' extension. "
                    "Specify a valid Windows PowerShell script file name, and then try again.");
    }
    const std::string refusal =
        PolicyRefusal(policy.empty() ? store.Fact("powershell.executionpolicy", "Restricted") : policy, file);
    if (!refusal.empty()) {
        return fail(refusal);
    }
    if (name != "mhotspot.ps1") {
        return fail(file + " : This simulated machine can only run mhotspot.ps1.");
    }
    const std::vector<std::string> request(words.begin() + static_cast<std::ptrdiff_t>(scriptArgs),
                                           words.end());
    if (request.size() == 1 && request[0] == "serve") {
        return Serve(store, io);
    }
    const ScriptAnswer answer = RunMobileHotspotRequest(store, request, false);
    io.writeOut(answer.block);
    return answer.ok ? 0 : 1;
}

}  // namespace skyvane::simhost
