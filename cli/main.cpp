#include <cstdio>
#include <cstdlib>
#include "dunmoral.h"
int main(int argc, char** argv) {
    const char16_t* text = SeasonYear(argc > 1 ? std::atoi(argv[1]) : 2000);
    for (; *text; ++text) if (*text != u'\r') std::putchar(static_cast<char>(*text));
}
