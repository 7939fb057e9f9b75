// Times a program from its exec to the mapping of its first top-level
// window, and reports its peak resident memory.
//
//   mapwatch [--settle MS] [--timeout MS] PROGRAM [ARGS...]
//
// It listens for MapNotify on the root window of $DISPLAY (so the X server
// tells it, no polling), then forks and execs PROGRAM; the clock starts just
// before the fork. Once a window of the child is mapped it waits MS
// milliseconds (default 300) so the first paint is included in the memory
// figure, reads VmHWM from /proc/PID/status, ends the child and prints one
// line:  map_ms=12.345 hwm_kb=45678
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

double NowMs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "mapwatch: %s\n", what);
    std::exit(2);
}

long PeakRssKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The _NET_WM_PID of a window, or 0 when it has none.
pid_t WindowPid(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    pid_t pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply)));
    std::free(reply);
    return pid;
}

} // namespace

int main(int argc, char* argv[])
{
    int settleMs = 300;
    int timeoutMs = 30000;
    int first = 1;
    while (first + 1 < argc && argv[first][0] == '-') {
        if (std::strcmp(argv[first], "--settle") == 0)
            settleMs = std::atoi(argv[first + 1]);
        else if (std::strcmp(argv[first], "--timeout") == 0)
            timeoutMs = std::atoi(argv[first + 1]);
        else
            break;
        first += 2;
    }
    if (first >= argc)
        Fail("usage: mapwatch [--settle MS] [--timeout MS] PROGRAM [ARGS...]");

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        Fail("cannot open the display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t* error = xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        Fail("cannot listen to the root window");
    }
    const xcb_atom_t pidAtom = Atom(connection, "_NET_WM_PID");

    const double start = NowMs();
    const pid_t child = fork();
    if (child < 0)
        Fail("fork failed");
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::perror("mapwatch: exec");
        _exit(127);
    }

    double mappedAt = -1;
    pollfd watch {xcb_get_file_descriptor(connection), POLLIN, 0};
    while (mappedAt < 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool map = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            const double at = NowMs();
            if (map) {
                auto* notify = reinterpret_cast<xcb_map_notify_event_t*>(event);
                // Only Qt's own windows map on this private server, but make
                // sure the window is the child's (or at least not a popup).
                const pid_t owner = WindowPid(connection, notify->window, pidAtom);
                if ((owner == child || (owner == 0 && !notify->override_redirect)) && mappedAt < 0)
                    mappedAt = at;
            }
            std::free(event);
        }
        if (mappedAt >= 0)
            break;
        if (xcb_connection_has_error(connection))
            Fail("lost the display");
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            Fail("the program ended before mapping a window");
        if (NowMs() - start > timeoutMs) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            Fail("no window was mapped in time");
        }
        poll(&watch, 1, 100); // wakes on the next event; the timeout only checks on the child
    }

    if (settleMs > 0)
        usleep(static_cast<useconds_t>(settleMs) * 1000);
    long peakKb = PeakRssKb(child);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) == child && peakKb < 0)
        peakKb = usage.ru_maxrss;
    xcb_disconnect(connection);
    std::printf("map_ms=%.3f hwm_kb=%ld\n", mappedAt - start, peakKb);
    return 0;
}
