// The leak check must finish whatever address a module's thread-local block
// gets. GCC 12's runtime, intercepting __tls_get_addr, takes a block that
// starts 16 bytes into a page for one with the header of glibc 2.24 and
// older, reads a range from the two words before it, and its tracer crashes
// scanning that range as the process ends. Qt's plugins have such blocks, and
// where they land depends on every allocation before them, so the crash came
// and went with unrelated changes. Here the block is put there on purpose:
// the process must end with status 0 under the sanitizer options of the
// test preset.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MODULE\n", argv[0]);
        return 2;
    }
    void* module = dlopen(argv[1], RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    auto counter = reinterpret_cast<long* (*)()>(dlsym(module, "Counter"));

    // With the quarantine off (see CMakeLists.txt), the next block of the
    // thread-local block's size class is the one freed last: free one that
    // starts 16 bytes into a page. The others stay held, so that they are
    // neither reused nor leaked.
    constexpr std::uintptr_t kMisreadOffset = 16;
    std::vector<void*> held;
    held.reserve(1 << 16);
    void* chosen = nullptr;
    while (!chosen && held.size() < held.capacity()) {
        void* block = std::malloc(sizeof(long));
        if ((reinterpret_cast<std::uintptr_t>(block) & 0xfff) == kMisreadOffset)
            chosen = block;
        else
            held.push_back(block);
    }
    std::free(chosen);
    long* variable = counter();
    ++*variable;
    const bool placed = chosen && reinterpret_cast<void*>(variable) == chosen;

    for (void* block : held)
        std::free(block);
    if (!placed) {
        // Nothing shown: this allocator does not hand the block back.
        std::printf("the thread-local block did not land 16 bytes into a page (at %p)\n",
            static_cast<void*>(variable));
        return 77;
    }
    std::printf("thread-local block at %p; the leak check follows at exit\n", static_cast<void*>(variable));
    return 0;
}
