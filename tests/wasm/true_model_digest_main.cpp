// The true model's digest in WebAssembly: run by node, it reduces every event
// of the model's years to the digest and exits 0 only if that is the one
// every native target reaches.

#include <cinttypes>
#include <cstdio>

#include "true_model_digest.h"

int main() {
    const std::uint64_t digest = dunmoral::TrueModelDigest();
    std::printf("true model digest %016" PRIx64 " (every target: %016" PRIx64 ")\n", digest,
                dunmoral::kTrueModelDigest);
    return digest == dunmoral::kTrueModelDigest ? 0 : 1;
}
