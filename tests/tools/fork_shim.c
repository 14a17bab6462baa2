/* Preloaded into a test program: holds the parent back after each fork() so the child can end
 * before the toolkit's start call returns, and can make one fork() fail as a full process table
 * would.
 *   SKYVANE_FORK_DELAY_MS  how long the parent waits after each successful fork
 *   SKYVANE_FORK_FAIL_AT   the ordinal (1-based) of the fork() that fails with EAGAIN */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

pid_t fork(void) {
    static pid_t (*real_fork)(void);
    static int calls;
    if (real_fork == NULL) {
        real_fork = (pid_t(*)(void))dlsym(RTLD_NEXT, "fork");
    }
    const char* fail_at = getenv("SKYVANE_FORK_FAIL_AT");
    if (fail_at != NULL && ++calls == atoi(fail_at)) {
        errno = EAGAIN;
        return -1;
    }
    const pid_t pid = real_fork();
    const char* delay = getenv("SKYVANE_FORK_DELAY_MS");
    if (pid > 0 && delay != NULL) {
        const long ms = atol(delay);
        struct timespec pause = {ms / 1000, (ms % 1000) * 1000000L};
        while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
        }
    }
    return pid;
}
