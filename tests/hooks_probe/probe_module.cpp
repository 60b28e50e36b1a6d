// A module wired to the loader exactly as the library is, with a static
// object of its own and a class library that prints each call, so that the
// order of a real load and unload can be read from standard output.

#include <cstdio>

namespace {

// Flushed at once, so that the host's lines and these stay in order.
void Say(const char* event) {
    std::fputs("probe: ", stdout);
    std::fputs(event, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

struct StaticObject {
    StaticObject() { Say("static initialisation"); }
    ~StaticObject() { Say("static clean-up"); }
};

StaticObject gStaticObject;

}  // namespace

namespace dunmoral::host::probe {
void Say(const char* event) { ::Say(event); }
}  // namespace dunmoral::host::probe
