#pragma once
// Runs the dunmoral command as a user runs it, through a shell, each run in
// its own temporary folder that is removed afterwards.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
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

using Record = std::map<std::string, std::string>;

// The records of the command's CSV, by the names of its header.
inline std::vector<Record> CsvRecords(const std::string& text) {
    const std::vector<std::string> lines = LinesOf(text);
    std::vector<Record> records;
    if (lines.empty()) return records;
    std::vector<std::string> names;
    std::istringstream header(lines[0]);
    for (std::string name; std::getline(header, name, ',');) names.push_back(name);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        Record record;
        std::istringstream fields(lines[i]);
        for (const std::string& name : names) std::getline(fields, record[name], ',');
        records.push_back(record);
    }
    return records;
}

inline std::vector<Record> CsvOf(const std::string& arguments) {
    const CommandRun run = Dunmoral("--format csv " + arguments);
    EXPECT_EQ(run.status, 0) << arguments << ": " << run.err;
    return CsvRecords(run.out);
}
