#pragma once
// Whether a failed write means only that the reader has gone away.

namespace dunmoral::cli {

// ReaderHasGone: given the errno of a failed write to stdout (read straight
// after the failure), true if the write failed because the other end of a
// pipe was closed: EPIPE where SIGPIPE is ignored; on Windows also the C
// runtime's EINVAL when the system's own error is ERROR_NO_DATA (the pipe is
// being closed), ERROR_PIPE_NOT_CONNECTED (as Wine says it) or
// ERROR_BROKEN_PIPE, which msvcrt.dll does not map to EPIPE.
// Such a run ends as a run killed by SIGPIPE would: at once and without a word.
bool ReaderHasGone(int error);

}  // namespace dunmoral::cli
