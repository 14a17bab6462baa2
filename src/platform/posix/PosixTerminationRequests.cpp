#include <glib-unix.h>
#include <signal.h>

#include "platform/TerminationRequests.h"

namespace skyvane::platform {
namespace {

std::function<void()>& Handler() {
    static std::function<void()> handler;
    return handler;
}

gboolean OnSignal(gpointer) {
    if (Handler()) {
        Handler()();
    }
    return G_SOURCE_CONTINUE;
}

}  // namespace

void OnTerminationRequest(std::function<void()> handler) {
    const bool first = !Handler();
    Handler() = std::move(handler);
    if (first) {
        // GLib turns the signal into a main-loop source: the handler never runs inside a signal.
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
            g_unix_signal_add(signal, OnSignal, nullptr);
        }
    }
}

}  // namespace skyvane::platform
