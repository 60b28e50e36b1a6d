#pragma once
// The command's arguments and messages as each system holds them: bytes on
// POSIX systems; on Windows, the command line in UTF-16, and the console
// that takes UTF-16.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace dunmoral::cli {

// CommandArguments: the arguments after the program's name.
//
// Given:   main's argc and argv.
// Returns: on POSIX systems argv's bytes; on Windows the process's own
//          command line (GetCommandLineW), split as CommandLineToArgvW
//          splits it and converted from UTF-16 to UTF-8 once, so that no
//          character passes through the ANSI code page's best fit (a
//          full-width '２' arrives as itself, not as '2'); an unpaired
//          surrogate becomes U+FFFD.
std::vector<std::string> CommandArguments(int argc, char** argv);

// WriteText: UTF-8 text to stdout or stderr.
//
// Returns: false if it could not be written. On Windows, a console is
//          written in UTF-16 (WriteConsoleW), so that it shows every
//          character whatever its code page; a pipe or a file takes the
//          UTF-8 bytes, through the C runtime as every other output.
bool WriteText(std::FILE* file, std::string_view text);

}  // namespace dunmoral::cli
