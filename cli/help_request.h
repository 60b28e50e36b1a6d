#pragma once
// Whether the user asked for the help, whatever else the arguments hold.

#include <string>
#include <vector>

namespace dunmoral::cli {

// AsksForHelp: true if "--help" or "-h" stands among the arguments before
// any "--". As GNU tools do, the help is shown then even if other arguments
// are wrong, in any order: someone who asks for it is told how to ask right.
// --version has no such rule: a bad argument beside it is still bad usage.
inline bool AsksForHelp(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--") return false;
        if (argument == "--help" || argument == "-h") return true;
    }
    return false;
}

}  // namespace dunmoral::cli
