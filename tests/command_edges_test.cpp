// The dunmoral command at its edges: help asked beside bad arguments, and the
// note for years where the mean model means little. Each run has a temporary
// folder of its own, removed afterwards (command_run.h).

#include <gtest/gtest.h>

#include <string>

#include "command_run.h"
#include "expected_reports.h"

namespace {

std::string ExpectedReportOf(int year) {
    for (const ExpectedReport& report : kExpectedReports) {
        if (report.year == year) return WithUnixLineEnds(report.text);
    }
    return "no report for " + std::to_string(year);
}

std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(CommandEdges, ShowsTheHelpWhateverElseIsGiven) {
    for (const char* arguments : {"--help --bogus", "--bogus --help", "5..1 -h", "--format xml --help",
                                  "--version --help 'a\nb'"}) {
        const CommandRun run = Dunmoral(arguments);
        EXPECT_EQ(run.status, 0) << arguments;
        EXPECT_EQ(run.out.rfind("Usage: dunmoral [OPTIONS]", 0), 0u) << arguments;
        EXPECT_EQ(run.err, "") << arguments;
    }
    // After "--" it is an argument like any other; --version has no such rule.
    for (const char* arguments : {"-- --help", "--version --bogus", "--version --model bogus",
                                  "--version --zone bogus", "--list-zones --zone bogus",
                                  "--version --after 2024"}) {
        const CommandRun run = Dunmoral(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

TEST(CommandEdges, EveryEmptyValueReadsTheSame) {
    for (const char* option : {"--format", "--model", "--zone", "--hemisphere", "--after", "--count"}) {
        // Given empty, with '=' and without, or not at all at the end.
        for (const std::string& form : {std::string(option) + " ''", std::string(option) + "=",
                                        std::string(option) + "=''", std::string(option)}) {
            const CommandRun run = Dunmoral("next " + form);
            EXPECT_EQ(run.status, 2) << form;
            EXPECT_EQ(run.out, "") << form;
            EXPECT_EQ(run.err, std::string("dunmoral: option '") + option + "' needs a value\n"
                               "Try 'dunmoral --help' for more information.\n") << form;
        }
    }
}

TEST(CommandEdges, QuotesArgumentsInMessages) {
    // A colour change, a line break and a stray byte, as the user typed them.
    const CommandRun run = Dunmoral("\"$(printf '20\\033[31m\\n\\377')\"");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "dunmoral: '20\\x1B[31m\\n\\xFF' is not a year\n"
                       "Try 'dunmoral --help' for more information.\n");
}

TEST(CommandEdges, NotesYearsOutsideTheMeaningfulOnesOnceAfterTheOutput) {
    const std::string kNoteStart = "dunmoral: note: years outside -1500..5000 were asked";
    // -4712 twice, and a range reaching past 5000: one note for the run.
    const CommandRun far = Dunmoral("--model mean --zone TT 2000 -4712 -4712 4999..5001");
    ASSERT_EQ(far.status, 0) << far.err;
    EXPECT_EQ(far.out.rfind(ExpectedReportOf(2000) + "\n" + ExpectedReportOf(-4712) + "\n" +
                            ExpectedReportOf(-4712) + "\n", 0), 0u)
        << "the output is the same as without the note";
    EXPECT_EQ(far.err.rfind(kNoteStart, 0), 0u) << far.err;
    EXPECT_EQ(CountOf(far.err, "note"), 1u) << far.err;

    for (const char* arguments : {"-1500 5000", "-1500..5000 --format csv", "2000 --format json"}) {
        const CommandRun near = Dunmoral(std::string("--model mean --zone TT ") + arguments);
        EXPECT_EQ(near.status, 0) << arguments;
        EXPECT_EQ(near.err, "") << arguments;
    }
    for (const char* arguments : {"-1501", "5001 --format json"}) {
        const CommandRun outside = Dunmoral(std::string("--model mean --zone TT ") + arguments);
        EXPECT_EQ(outside.status, 0) << arguments;
        EXPECT_EQ(outside.err.rfind(kNoteStart, 0), 0u) << arguments << ": " << outside.err;
    }
    // A run whose reader goes away ends before its output does: no note.
    const CommandRun cut = Dunmoral("--model mean --zone TT -2147483648..2147483647 | head -c 1");
    EXPECT_EQ(cut.out, "S");
    EXPECT_EQ(cut.err, "");
}

}  // namespace
