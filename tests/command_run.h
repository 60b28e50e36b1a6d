#pragma once
// Runs the dunmoral command as a user runs it, through a shell, each run in
// its own temporary folder that is removed afterwards.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct CommandRun {
    int status;
    std::string out, err;
};

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs "<environment> dunmoral <arguments>" in sh; the arguments may carry
// redirections, the environment assignments such as "TZ=Europe/Berlin".
inline CommandRun DunmoralWith(const std::string& environment, const std::string& arguments) {
    std::string dir = testing::TempDir() + "dunmoral-XXXXXX";
    if (mkdtemp(dir.data()) == nullptr) return {-1, "", "mkdtemp failed"};
    const std::string out = dir + "/out", err = dir + "/err";
    const std::string line = "(" + environment + (environment.empty() ? "" : " ") +
                             std::string(DUNMORAL_COMMAND) + " " + arguments + ") >" + out +
                             " 2>" + err;
    const int raw = std::system(line.c_str());
    CommandRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadWholeFile(out), ReadWholeFile(err)};
    std::remove(out.c_str());
    std::remove(err.c_str());
    rmdir(dir.c_str());
    return run;
}

inline CommandRun Dunmoral(const std::string& arguments) { return DunmoralWith("", arguments); }

// A text with its carriage returns dropped: the expected reports as the
// command writes them on POSIX systems.
inline std::string WithUnixLineEnds(const std::string& text) {
    std::string result;
    for (const char c : text) if (c != '\r') result += c;
    return result;
}

// The lines of a text, without their line ends (LF or CR LF).
inline std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}
