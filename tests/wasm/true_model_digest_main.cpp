// The true model's digests in WebAssembly: run by node, it reduces every
// event of the model's years to the eight block digests and exits 0 only if
// they are the ones every native target reaches.

#include <cinttypes>
#include <cstdio>

#include "true_model_digest.h"

int main() {
    int wrong = 0;
    for (int block = 0; block < dunmoral::kTrueModelDigestBlocks; ++block) {
        const std::uint64_t digest = dunmoral::TrueModelDigest(block);
        std::printf("true model digest, block %d: %016" PRIx64 " (every target: %016" PRIx64 ")\n", block,
                    digest, dunmoral::kTrueModelDigests[block]);
        wrong += digest != dunmoral::kTrueModelDigests[block];
    }
    return wrong == 0 ? 0 : 1;
}
