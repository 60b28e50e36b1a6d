#include "closed_output.h"

#include <cerrno>
#include <cstdlib>

#if defined(_WIN32)
#include <winerror.h>
#endif

namespace dunmoral::cli {

bool ReaderHasGone(int error) {
    if (error == EPIPE) return true;
#if defined(_WIN32)
    // msvcrt keeps the system's error of its last failed call in _doserrno.
    // Windows gives ERROR_NO_DATA for a pipe whose reader has closed it, Wine
    // ERROR_PIPE_NOT_CONNECTED; ERROR_BROKEN_PIPE is the same news.
    const unsigned long systemError = _doserrno;
    return systemError == ERROR_NO_DATA || systemError == ERROR_PIPE_NOT_CONNECTED ||
           systemError == ERROR_BROKEN_PIPE;
#else
    return false;
#endif
}

}  // namespace dunmoral::cli
