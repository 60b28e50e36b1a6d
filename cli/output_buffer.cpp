#include "output_buffer.h"

namespace dunmoral::cli {

bool Flush(OutputBuffer& out) {
    if (out.file != nullptr && out.used > 0 && !out.failed) {
        if (std::fwrite(out.bytes, 1, out.used, out.file) != out.used) out.failed = true;
    }
    out.used = 0;
    return !out.failed;
}

}  // namespace dunmoral::cli
