#include "CmdRunner.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "CommandLine.h"
#include "MobileHotspotHelper.h"
#include "TetheringApi.h"
#include "Tool.h"
#include "store/Text.h"

namespace skyvane::simhost {
namespace {

// Bounds the recursion that RunCmdLine checks. A batch file that calls itself uses two levels a
// round, one for the file and one for the line, so its lines run at depths 2, 4 and so on up to
// 16, and the call at 18 is refused.
constexpr int kMaxDepth = 16;

// Gives the name RunProgram dispatches on: C:\Windows\System32\NETSH.EXE becomes netsh. Endings
// such as .bat and .vbs stay, because RunProgram chooses by them. A name that is nothing but the
// extension is left whole.
std::string ProgramName(const std::string& program) {
    const std::size_t slash = program.find_last_of("\\/");
    std::string name = AsciiLower(slash == std::string::npos ? program : program.substr(slash + 1));
    for (const char* ext : {".exe", ".com"}) {
        const std::string suffix = ext;
        if (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            name.erase(name.size() - suffix.size());
        }
    }
    return name;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Reads a whole file as UTF-8. A leading FF FE marks UTF-16LE and is dropped; without it the bytes
// are taken as Windows-1252. The caller must look at ok to tell a missing file from an empty one.
std::string ReadTextFile(const std::string& path, bool& ok) {
    std::ifstream stream(path, std::ios::binary);
    ok = static_cast<bool>(stream);
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        return Utf16LeToUtf8(reinterpret_cast<const std::uint8_t*>(bytes.data()) + 2, bytes.size() - 2);
    }
    return Cp1252ToUtf8(bytes);
}

// Batch parameters keep their quotes (%1 is "a b" with the quotes; %~1 drops them).
std::vector<std::string> BatchParameters(const std::string& text) {
    std::vector<std::string> params;
    std::string current;
    bool quoted = false;
    for (const char ch : text) {
        if (ch == '"') {
            quoted = !quoted;
        }
        // Outside quotes these characters all part parameters, and a run of them counts as one, so
        // a,,b gives two parameters and not an empty one between them.
        if (!quoted && (ch == ' ' || ch == '\t' || ch == ',' || ch == ';' || ch == '=')) {
            if (!current.empty()) {
                params.push_back(current);
                current.clear();
            }
            continue;
        }
        current += ch;
    }
    if (!current.empty()) {
        params.push_back(current);
    }
    return params;
}

// Expands in one pass from left to right, and inserted text is not scanned again, so a percent
// sign inside a parameter stays as it is. With the parameters "a b" c, the line echo %1 %~1 %%
// becomes echo "a b" a b %.
std::string ExpandBatchLine(const std::string& line, const std::string& self, const std::string& paramText) {
    const auto params = BatchParameters(paramText);
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '%' || i + 1 >= line.size()) {
            out += line[i];
            continue;
        }
        const char next = line[i + 1];
        if (next == '%') {
            out += '%';
            ++i;
        } else if (next == '*') {
            // Inserts the parameter text as it was given, with its own spacing and quotes, rather
            // than joining the split parameters.
            out += paramText;
            ++i;
        } else if (next >= '0' && next <= '9') {
            const std::size_t n = static_cast<std::size_t>(next - '0');
            // Parameters count from 1 but the vector from 0, and number 0 is the batch file
            // itself. A parameter that was not given expands to nothing.
            out += n == 0 ? self : (n <= params.size() ? params[n - 1] : "");
            ++i;
        } else if (next == '~' && i + 2 < line.size() && line[i + 2] >= '0' && line[i + 2] <= '9') {
            const std::size_t n = static_cast<std::size_t>(line[i + 2] - '0');
            std::string value = n == 0 ? self : (n <= params.size() ? params[n - 1] : "");
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            out += value;
            i += 2;
        } else {
            const std::size_t close = line.find('%', i + 1);
            // With no closing percent sign this one is kept as plain text, and the scan goes on
            // with the next character.
            if (close == std::string::npos) {
                out += '%';
                continue;
            }
            const char* value = std::getenv(line.substr(i + 1, close - i - 1).c_str());
            out += value ? value : "";  // undefined variables expand to nothing in a batch file
            // Stops on the closing percent sign; the loop's own step then moves past it.
            i = close;
        }
    }
    return out;
}

// One operand of an `if` comparison: a quoted text with its quotes, or a word up to a blank or
// "==". Advances `at` past it.
std::string IfOperand(const std::string& text, std::size_t& at) {
    const std::size_t begin = at;
    if (at < text.size() && text[at] == '"') {
        const std::size_t close = text.find('"', at + 1);
        // An unclosed quote takes the rest of the line as the operand.
        at = close == std::string::npos ? text.size() : close + 1;
    } else {
        while (at < text.size() && text[at] != ' ' && text[at] != '\t' && text.compare(at, 2, "==") != 0) {
            ++at;
        }
    }
    return text.substr(begin, at - begin);
}

void SkipBlanks(const std::string& text, std::size_t& at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
}

// `if [/i] [not] a==b command` on an expanded line, as cmd compares: the operands with their
// quotes, exactly or (/i) without regard to case. Gives the command when the test holds, else
// empty; false when the line is not a comparison cmd would accept.
bool EvaluateIf(const std::string& line, std::string& command) {
    // Counts on the caller having seen "if " at the start of the line.
    std::size_t at = 2;  // after "if"
    SkipBlanks(line, at);
    bool ignoreCase = false;
    bool negate = false;
    // /i is looked for before not, so the two are understood in that order only.
    if (AsciiLower(line.substr(at, 3)) == "/i ") {
        ignoreCase = true;
        at += 3;
        SkipBlanks(line, at);
    }
    if (AsciiLower(line.substr(at, 4)) == "not ") {
        negate = true;
        at += 4;
        SkipBlanks(line, at);
    }
    const std::string left = IfOperand(line, at);
    SkipBlanks(line, at);
    // An empty left side is refused. This is why batch files quote their parameters: with no %1, a
    // test of %1==x becomes ==x and fails here, while "%1"=="x" still has two operands.
    if (left.empty() || line.compare(at, 2, "==") != 0) {
        return false;
    }
    at += 2;
    SkipBlanks(line, at);
    const std::string right = IfOperand(line, at);
    const bool equal = ignoreCase ? AsciiLower(left) == AsciiLower(right) : left == right;
    // The command runs when exactly one of equal and negate is true. For not "a"=="b", equal is
    // false and negate true, so the command is given.
    command = equal != negate ? Trim(line.substr(at)) : std::string();
    return true;
}

// Runs one line of a batch file after its parameters are expanded. Sets `exitCode` and returns
// true when the line ends the batch file.
bool RunBatchLine(HostStore& store, const std::string& line, const Io& io, int depth, int& last,
                  int& exitCode) {
    const std::string lower = AsciiLower(line);
    // These lines do nothing and leave the last exit code alone. "echo off" has to be caught here,
    // since RunBuiltin would print the word off.
    if (line.empty() || line[0] == ':' || lower.rfind("rem", 0) == 0 || lower == "echo off" ||
        lower.rfind("setlocal", 0) == 0 || lower.rfind("endlocal", 0) == 0) {
        return false;
    }
    if (lower.rfind("exit", 0) == 0) {
        const auto words = SplitWords(line);
        // Finds the code in either form: exit /b 3 has it as the third word, exit 3 as the second.
        // A bare exit or exit /b has none, and the last command's code is used instead.
        const std::string code =
            words.size() >= 3 ? words[2] : (words.size() == 2 && words[1] != "/b" ? words[1] : "");
        exitCode = code.empty() ? last : std::atoi(code.c_str());
        return true;
    }
    if (lower.rfind("if ", 0) == 0) {
        std::string command;
        if (!EvaluateIf(line, command)) {
            io.writeErr("The syntax of the command is incorrect.\r\n");
            // A malformed test counts as a failed command, but the batch file goes on with its
            // next line.
            last = 1;
            return false;
        }
        // Goes through this method again, not RunCmdLine, so that the guarded command may be
        // another if or an exit that ends the batch file. Depth can stay the same because the
        // command is always shorter than the line it came from.
        return !command.empty() && RunBatchLine(store, command, io, depth, last, exitCode);
    }
    last = RunCmdLine(store, line, io, depth + 1);
    return false;
}

int RunBatch(HostStore& store, const std::string& path, const std::string& params, const Io& io, int depth) {
    bool ok = false;
    const std::string text = ReadTextFile(path, ok);
    if (!ok) {
        io.writeErr("The system cannot find the path specified.\r\n");
        return 1;
    }
    int last = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        // Lines are expanded one at a time, just before they run, so a variable is read at that
        // moment and not when the file is opened.
        std::string line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (!line.empty() && line[0] == '@') {
            line = Trim(line.substr(1));
        }
        int exitCode = 0;
        // exitCode means something only when this returns true; otherwise the result so far is in
        // last, which the next line may still use.
        if (RunBatchLine(store, ExpandBatchLine(line, path, params), io, depth, last, exitCode)) {
            return exitCode;
        }
    }
    return last;
}

// cmd's own commands that a line here may use.
bool RunBuiltin(const std::string& name, const std::string& rest, const Io& io, int& exitCode) {
    if (name == "echo" || name == "echo.") {
        io.writeOut((name == "echo." ? std::string() : rest) + "\r\n");
        exitCode = 0;
        return true;
    }
    if (name == "rem") {
        exitCode = 0;
        return true;
    }
    if (name == "ver") {
        io.writeOut("\r\nMicrosoft Windows [Version 10.0.19045.3803]\r\n");
        exitCode = 0;
        return true;
    }
    if (name == "type") {
        bool ok = false;
        // Without an operand the path is empty, which cannot be opened, so the command ends in the
        // message for a missing file.
        const std::string text = ReadTextFile(SplitWords(rest).empty() ? "" : SplitWords(rest)[0], ok);
        if (!ok) {
            io.writeErr("The system cannot find the file specified.\r\n");
            exitCode = 1;
        } else {
            io.writeOut(text);
            exitCode = 0;
        }
        return true;
    }
    if (name == "cd" || name == "chdir") {
        const auto words = SplitWords(rest);
        // Changes the working directory of this whole process, so relative paths in later commands
        // and redirects start from there. Without an operand nothing moves and the command
        // succeeds.
        exitCode = words.empty() || chdir(words[0].c_str()) == 0 ? 0 : 1;
        if (exitCode != 0) {
            io.writeErr("The system cannot find the path specified.\r\n");
        }
        return true;
    }
    return false;
}

int RunSimple(HostStore& store, const SimpleCommand& command, const Io& io, int depth) {
    // A command that is only a redirect arrives here with no text. RunPipeline has opened its
    // target by then, so the file exists and there is nothing left to run.
    if (command.text.empty()) {
        return 0;
    }
    std::string program, rest;
    SplitProgram(command.text, program, rest);
    std::string name = AsciiLower(program);
    if (!name.empty() && name[0] == '@') {
        name.erase(0, 1);
    }
    int exitCode = 0;
    if (RunBuiltin(name, rest, io, exitCode)) {
        return exitCode;
    }
    return RunProgram(store, command.text, io, depth);
}

// A file sink that cmd opens (truncating or appending) before the command runs.
std::shared_ptr<std::ofstream> OpenTarget(const Redirect& redirect) {
    // No stream stands for the nul device; the sink in RunPipeline drops text when it finds a null
    // pointer.
    if (EqualsNoCase(redirect.target, "nul")) {
        return nullptr;
    }
    auto stream = std::make_shared<std::ofstream>(
        redirect.target, std::ios::binary | (redirect.append ? std::ios::app : std::ios::trunc));
    return stream;
}

// Runs the commands one after another, not side by side: each one ends before the next gets its
// whole output as input. The result is the last command's exit code.
int RunPipeline(HostStore& store, const Pipeline& pipeline, const Io& io, int depth) {
    std::string piped;
    int exitCode = 0;
    for (std::size_t i = 0; i < pipeline.commands.size(); ++i) {
        const SimpleCommand& command = pipeline.commands[i];
        const bool last = i + 1 == pipeline.commands.size();
        // Works on a copy, so pipes and redirects end with the command they belong to.
        Io local = io;
        std::string captured;
        if (i > 0) {
            const std::string input = piped;
            local.readInput = [input] { return input; };
            // Cleared along with the new input, or the command would still hold the outer reader.
            local.readLine = nullptr;
        }
        if (!last) {
            // The last command keeps the caller's writeOut, so its output goes out as it is
            // written instead of being collected.
            local.writeOut = [&captured](const std::string& text) { captured += text; };
        }
        // Redirects apply from left to right, after the pipe, so they win over it. The order
        // matters: > f 2>&1 sends both streams to f, while 2>&1 > f sends errors to where output
        // went before.
        for (const auto& redirect : command.redirects) {
            if (redirect.handle == 0) {
                const std::string target = redirect.target;
                // The file is read when the command asks for its input, not here, and a missing
                // one is not reported.
                local.readInput = [target] {
                    bool ok = false;
                    return ReadTextFile(target, ok);
                };
                local.readLine = nullptr;
                continue;
            }
            std::function<void(const std::string&)> sink;
            if (redirect.toStdout) {
                sink = local.writeOut;
            } else {
                auto stream = OpenTarget(redirect);
                // A null stream is the nul device and fine; a stream that did not open stops the
                // pipeline before this command runs.
                if (stream && !*stream) {
                    io.writeErr("The system cannot find the path specified.\r\n");
                    return 1;
                }
                // The sink shares ownership of the stream, which keeps the file open as long as a
                // copy of the sink exists. Flushing after each write lets others read the text
                // while the command still runs.
                sink = [stream](const std::string& text) {
                    if (stream) {
                        const std::string bytes = Utf8ToCp1252(text);
                        stream->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                        stream->flush();
                    }
                };
            }
            (redirect.handle == 2 ? local.writeErr : local.writeOut) = sink;
        }
        exitCode = RunSimple(store, command, local, depth);
        piped = captured;
    }
    return exitCode;
}

// What cmd carries out before its own line unless /d says not to: the machine's AutoRun, then
// the user's, which any program running as the user may set.
void RunAutoRun(HostStore& store, const Io& io, int depth) {
    const std::string machineKey = "SOFTWARE\\Microsoft\\Command Processor";
    const std::string userKey = std::string(kCurrentUserKey) + "\\Software\\Microsoft\\Command Processor";
    for (const std::string& key : {machineKey, userKey}) {
        const auto value = store.RegGetValue(key, "AutoRun");
        if (!value || (value->type != kRegSz && value->type != kRegExpandSz)) {
            continue;
        }
        const std::string command = Trim(RegDataText(*value));
        if (!command.empty()) {
            // The exit code is dropped. The added level matters when an AutoRun command itself
            // starts cmd, which would run AutoRun again without end.
            RunCmdLine(store, command, io, depth + 1);
        }
    }
}

}  // namespace

// Runs pipelines in order and lets the joiner before each decide whether it runs. In a && b || c,
// a failing a skips b; last still holds a's code, so c runs. When a and b both succeed, c is
// skipped.
int RunCmdLine(HostStore& store, const std::string& line, const Io& io, int depth) {
    if (depth > kMaxDepth) {
        io.writeErr("The batch file cannot be found.\r\n");
        return 1;
    }
    int last = 0;
    Joiner joiner = Joiner::Always;
    for (const auto& pipeline : ParseCmdLine(line)) {
        const bool run = joiner == Joiner::Always || joiner == Joiner::End ||
                         (joiner == Joiner::IfSuccess && last == 0) ||
                         (joiner == Joiner::IfFailure && last != 0);
        if (run) {
            last = RunPipeline(store, pipeline, io, depth);
        }
        // Moves on even past a skipped pipeline, since the joiner belongs to the line and not to
        // the result.
        joiner = pipeline.next;
    }
    return last;
}

int RunProgram(HostStore& store, const std::string& commandLine, const Io& io, int depth) {
    std::string program, rest;
    SplitProgram(commandLine, program, rest);
    const std::string name = ProgramName(program);
    ToolContext ctx(store, io.readInput);
    int exitCode = 0;
    auto run = [&](int (*tool)(ToolContext&, const std::string&)) {
        store.Transaction([&] { exitCode = tool(ctx, rest); });
    };
    if (name == "cmd") {
        // Switches up to /c (or /k); the rest of the line is cmd's to read.
        std::string text = TrimLeft(rest);
        bool strip = false;
        bool autoRun = true;
        while (!text.empty() && text[0] == '/') {
            const std::size_t end = text.find_first_of(" \t\"", 1);
            const std::string option = AsciiLower(text.substr(0, end));
            text = end == std::string::npos ? std::string() : Trim(text.substr(end));
            if (option == "/s") {
                strip = true;
            } else if (option == "/d") {
                autoRun = false;
            } else if (option == "/c" || option == "/k") {
                if (autoRun) {
                    RunAutoRun(store, io, depth);
                }
                if (strip && !text.empty() && text[0] == '"' && text.rfind('"') > 0) {
                    const std::size_t last = text.rfind('"');
                    text = text.substr(1, last - 1) + text.substr(last + 1);
                } else {
                    text = StripCmdSlashCQuotes(text);
                }
                return RunCmdLine(store, text, io, depth + 1);
            }
        }
        return 0;
    }
    if (name == "netsh") {
        run(RunNetsh);
    } else if (name == "net" || name == "net1") {
        run(RunNet);
    } else if (name == "sc") {
        run(RunSc);
    } else if (name == "arp") {
        run(RunArp);
    } else if (name == "findstr") {
        exitCode = RunFindstr(ctx, rest);  // reads its input outside any transaction
    } else if (name == "ping") {
        run(RunPing);
    } else if (name == "reg") {
        run(RunReg);
    } else if (name == "cscript" || name == "wscript") {
        const bool console = name == "cscript";
        store.Transaction([&] { exitCode = RunScriptHost(ctx, rest, console); });
    } else if (EndsWith(name, ".vbs")) {
        // Opening a script runs it through its association, the windowed script host.
        store.Transaction([&] { exitCode = RunScriptFile(ctx, program, SplitWords(rest), false); });
    } else if (EndsWith(name, ".bat") || EndsWith(name, ".cmd")) {
        return RunBatch(store, program, rest, io, depth + 1);
    } else if (name == "winrt-tethering") {
        run(RunTetheringApi);
    } else if (name == "skyvanemobilehotspot") {
        return RunMobileHotspotHelper(store, rest, io);  // writes as it goes: serve answers while it runs
    } else {
        ctx.Err("'" + program + "' is not recognized as an internal or external command,");
        ctx.Err("operable program or batch file.");
        // cmd answers 9009 here, but a POSIX exit status keeps only 8 bits; 1 is what the
        // program can tell apart from success either way.
        exitCode = 1;
    }
    if (!ctx.out.empty()) {
        io.writeOut(ctx.out);
    }
    if (!ctx.err.empty()) {
        io.writeErr(ctx.err);
    }
    return exitCode;
}

}  // namespace skyvane::simhost
