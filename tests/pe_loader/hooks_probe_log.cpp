// The ARM PE build of the hooks probe (tests/hooks_probe): the printing class
// library and the library's own hooks and loader wiring, with a static object
// of its own; each event goes to a log that the loader's test reads through
// the export HooksProbeLog, since the freestanding build has no stdio.

namespace {

char gLog[512];
unsigned gLength = 0;

void Say(const char* event) {
    while (*event != '\0' && gLength + 2 < sizeof gLog) gLog[gLength++] = *event++;
    gLog[gLength++] = '\n';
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

// The events so far, one a line.
extern "C" const char* HooksProbeLog() { return gLog; }
