// A module loaded at run time with a thread-local variable of its own: glibc
// allocates its block for a thread with malloc, at the thread's first use.
thread_local long counter = 0;

extern "C" long* Counter()
{
    return &counter;
}
