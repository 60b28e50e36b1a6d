/* A C program that calls SeasonYear and checks the report for 2000. */
#include <dunmoral.h>
#include <stdio.h>

static const char16_t kExpected[] =
    u"Spring\r\nDate: 2000-03-20\r\nTime: 07:26\r\n\r\n"
    u"Summer\r\nDate: 2000-06-21\r\nTime: 01:37\r\n\r\n"
    u"Autumn\r\nDate: 2000-09-22\r\nTime: 17:12\r\n\r\n"
    u"Winter\r\nDate: 2000-12-21\r\nTime: 13:25\r\n";

int main(void) {
    const char16_t* text = SeasonYear(2000);
    size_t i = 0;
    for (; kExpected[i] != 0; ++i) {
        if (text[i] != kExpected[i]) {
            fprintf(stderr, "report differs at unit %zu\n", i);
            return 1;
        }
    }
    if (text[i] != 0) {
        fprintf(stderr, "report is longer than expected\n");
        return 1;
    }
    puts("consumer: SeasonYear(2000) as expected");
    return 0;
}
