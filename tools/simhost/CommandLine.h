// cmd.exe's reading of a command line: quotes protect & | < > ( ), ^ escapes outside quotes,
// `a | b` pipes, `>`/`>>`/`2>`/`2>&1` redirect, and `&`, `&&`, `||` sequence. No POSIX shell
// ever sees these lines.
#pragma once

#include <string>
#include <vector>

namespace skyvane::simhost {

struct Redirect {
    int handle = 1;  // 1 stdout, 2 stderr, 0 stdin
    bool append = false;
    bool toStdout = false;  // 2>&1
    std::string target;     // file path, quotes removed
};

struct SimpleCommand {
    std::string text;  // the command and its arguments as written, redirections removed
    std::vector<Redirect> redirects;
};

enum class Joiner { End, Always, IfSuccess, IfFailure };  // end, &, &&, ||

struct Pipeline {
    std::vector<SimpleCommand> commands;  // joined by |
    Joiner next = Joiner::End;
};

std::vector<Pipeline> ParseCmdLine(const std::string& line);

// What cmd /c does with the text after the switch: when it starts with a quote (and is not the
// single quoted name of an existing program containing spaces), the first quote and the last
// quote are removed and everything else is kept.
std::string StripCmdSlashCQuotes(const std::string& text);

// Splits a command's text into words at blanks outside quotes; quotes are removed
// (`key="a b"` becomes `key=a b`), as netsh, reg, ping and findstr read their arguments.
std::vector<std::string> SplitWords(const std::string& text);

// The first word (program name) and the untouched remainder after it.
void SplitProgram(const std::string& text, std::string& program, std::string& rest);

std::string Trim(const std::string& text);
std::string TrimLeft(const std::string& text);

}  // namespace skyvane::simhost
