// Loads and unloads the probe module once, as a host loads the library.

#include <cstdio>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

int main() {
#if defined(_WIN32)
    HMODULE module = LoadLibraryW(L"hooks_probe.dll");
    if (module == nullptr) return 1;
    std::printf("host: loaded\n");
    std::fflush(stdout);
    if (!FreeLibrary(module)) return 1;
#else
    void* module = dlopen(DUNMORAL_PROBE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        std::printf("host: %s\n", dlerror());
        return 1;
    }
    std::printf("host: loaded\n");
    std::fflush(stdout);
    if (dlclose(module) != 0) return 1;
#endif
    std::printf("host: unloaded\n");
    return 0;
}
