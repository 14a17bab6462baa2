#include "CommandLine.h"

#include <sys/stat.h>

namespace skyvane::simhost {
namespace {

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// Reads a redirection target starting at `i` (after blanks); stops at a blank or an operator
// outside quotes.
std::string ReadTarget(const std::string& line, std::size_t& i) {
    while (i < line.size() && IsBlank(line[i])) {
        ++i;
    }
    std::string target;
    bool quoted = false;
    for (; i < line.size(); ++i) {
        const char ch = line[i];
        if (ch == '"') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && (IsBlank(ch) || ch == '&' || ch == '|' || ch == '<' || ch == '>')) {
            break;
        }
        if (!quoted && ch == '^' && i + 1 < line.size()) {
            target += line[++i];
            continue;
        }
        target += ch;
    }
    return target;
}

}  // namespace

std::string TrimLeft(const std::string& text) {
    std::size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin])) {
        ++begin;
    }
    return text.substr(begin);
}

std::string Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::vector<Pipeline> ParseCmdLine(const std::string& line) {
    std::vector<Pipeline> pipelines(1);
    SimpleCommand current;
    bool quoted = false;
    auto finishCommand = [&] {
        // Only leading blanks go: cmd hands trailing ones on ("echo a & echo b" prints "a ").
        current.text = TrimLeft(current.text);
        pipelines.back().commands.push_back(current);
        current = SimpleCommand();
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (ch == '"') {
            quoted = !quoted;
            current.text += ch;
            continue;
        }
        if (quoted) {
            current.text += ch;
            continue;
        }
        if (ch == '^' && i + 1 < line.size()) {
            current.text += line[++i];
            continue;
        }
        if (ch == '&' || (ch == '|' && i + 1 < line.size() && line[i + 1] == '|')) {
            Joiner joiner = Joiner::Always;
            if (i + 1 < line.size() && line[i + 1] == ch) {
                joiner = ch == '&' ? Joiner::IfSuccess : Joiner::IfFailure;
                ++i;
            }
            finishCommand();
            pipelines.back().next = joiner;
            pipelines.emplace_back();
            continue;
        }
        if (ch == '|') {
            finishCommand();
            continue;
        }
        if (ch == '>' || ch == '<') {
            Redirect redirect;
            redirect.handle = ch == '<' ? 0 : 1;
            // A single digit standing alone before the operator names the handle ("2>nul").
            const std::size_t n = current.text.size();
            if (n >= 1 && current.text[n - 1] >= '0' && current.text[n - 1] <= '9' &&
                (n == 1 || IsBlank(current.text[n - 2]))) {
                redirect.handle = current.text[n - 1] - '0';
                current.text.pop_back();
            }
            if (ch == '>' && i + 1 < line.size() && line[i + 1] == '>') {
                redirect.append = true;
                ++i;
            }
            if (i + 2 < line.size() && line[i + 1] == '&' && line[i + 2] == '1') {
                redirect.toStdout = true;
                i += 2;
            } else {
                ++i;
                redirect.target = ReadTarget(line, i);
                --i;
            }
            current.redirects.push_back(redirect);
            continue;
        }
        current.text += ch;
    }
    finishCommand();
    // A trailing operator leaves an empty pipeline behind; cmd ignores it.
    if (pipelines.back().commands.size() == 1 && pipelines.back().commands[0].text.empty() &&
        pipelines.back().commands[0].redirects.empty() && pipelines.size() > 1) {
        pipelines.pop_back();
        pipelines.back().next = Joiner::End;
    }
    return pipelines;
}

std::string StripCmdSlashCQuotes(const std::string& input) {
    const std::string text = Trim(input);
    if (text.empty() || text[0] != '"') {
        return text;
    }
    const std::size_t last = text.rfind('"');
    if (last == 0) {
        // The leading quote is also the last one: cmd removes it once and keeps the rest, so
        // `cmd /c "echo a & echo b` runs both echoes.
        return text.substr(1);
    }
    std::size_t quotes = 0;
    for (const char ch : text) {
        quotes += ch == '"' ? 1 : 0;
    }
    if (quotes == 2) {
        const std::string inside = text.substr(1, last - 1);
        const bool special = inside.find_first_of("&<>()@^|") != std::string::npos;
        const bool blank = inside.find_first_of(" \t") != std::string::npos;
        struct stat info {};
        if (!special && blank && stat(inside.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            return text;  // a quoted program path with spaces keeps its quotes
        }
    }
    return text.substr(1, last - 1) + text.substr(last + 1);
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char ch : text) {
        if (ch == '"') {
            quoted = !quoted;
            inWord = true;
            continue;
        }
        if (!quoted && IsBlank(ch)) {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
            continue;
        }
        word += ch;
        inWord = true;
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

void SplitProgram(const std::string& input, std::string& program, std::string& rest) {
    const std::string text = TrimLeft(input);
    program.clear();
    bool quoted = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '"') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && IsBlank(ch)) {
            break;
        }
        // cmd ends a program name at '/' too ("netsh/?" aside, "cmd/c" runs cmd with /c).
        if (!quoted && ch == '/' && !program.empty() && program.find_first_of("\\/") == std::string::npos &&
            program.find('.') == std::string::npos) {
            break;
        }
        program += ch;
    }
    // One delimiter after the name goes; the rest is the program's, trailing blanks included.
    rest = text.substr(i < text.size() && IsBlank(text[i]) ? i + 1 : i);
}

}  // namespace skyvane::simhost
