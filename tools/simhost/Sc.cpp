// sc: the service controller's query, qc, config, start and stop for the services the machine
// models. sc prints everything, failures too, on standard output, and ends with the Win32 error
// number (a POSIX exit status keeps its low 8 bits; the program only tests for non-zero).
#include "CommandLine.h"
#include "Tool.h"
#include "store/Text.h"

namespace skyvane::simhost {
namespace {

// Carries out one sc command line against the services in the HostStore. RunSc splits the words
// and checks usage, rights and the service's existence in that order, then the verb's own
// conditions, and writes to the store only once these have passed. The printing functions work
// from a Service value fetched before any change, so start and stop have to tell PrintStatus about
// the new state themselves. Failed prints an error and hands its number back as the exit code.
constexpr int kAccessDenied = 5;
// These numbers stay non-zero when cut to 8 bits: 1056 becomes 32, 1058 becomes 34, 1062 becomes
// 38 and 1060 becomes 36.
constexpr int kAlreadyRunning = 1056;
constexpr int kServiceDisabled = 1058;
constexpr int kNotStarted = 1062;
constexpr int kNoSuchService = 1060;

constexpr const char* kDisabledText =
    "The service cannot be started, either because it is disabled or because it has no enabled devices "
    "associated with it.";

// Values line up at column 29: 8 blanks, a label padded to 19, and ": ".
std::string Field(const std::string& label, const std::string& value) {
    return "        " + PadRight(label, 19) + ": " + value;
}

// Returns the error it was given, so a caller can print and leave in one statement.
int Failed(ToolContext& ctx, const std::string& call, int error, const std::string& text) {
    ctx.Out("[SC] " + call + " FAILED " + std::to_string(error) + ":");
    ctx.Out("");
    ctx.Out(text);
    ctx.Out("");
    return error;
}

std::string BinaryPath(const std::string& name) {
    if (EqualsNoCase(name, "wlansvc")) {
        return "C:\\Windows\\system32\\svchost.exe -k LocalSystemNetworkRestricted -p";
    }
    if (EqualsNoCase(name, "icssvc")) {
        return "C:\\Windows\\System32\\svchost.exe -k LocalServiceNetworkRestricted -p";
    }
    // Any service other than the two above is shown in the netsvcs group.
    return "C:\\Windows\\System32\\svchost.exe -k netsvcs -p";
}

std::string StartTypeText(const std::string& startType) {
    if (startType == "auto") {
        return "2   AUTO_START";
    }
    if (startType == "disabled") {
        return "4   DISABLED";
    }
    // Whatever is neither "auto" nor "disabled" reads as demand start. The comparison is exact,
    // which suits the lowercase values that RunSc stores.
    return "3   DEMAND_START";
}

// pending takes precedence over service.running, because after a start the caller passes a Service
// fetched while it was still stopped.
void PrintStatus(ToolContext& ctx, const Service& service, bool pending) {
    ctx.Out("");
    ctx.Out("SERVICE_NAME: " + service.name);
    ctx.Out(Field("TYPE", "20  WIN32_SHARE_PROCESS "));
    if (pending) {
        ctx.Out(Field("STATE", "2  START_PENDING "));
        ctx.Out("                                (NOT_STOPPABLE, NOT_PAUSABLE, IGNORES_SHUTDOWN)");
    } else if (service.running) {
        ctx.Out(Field("STATE", "4  RUNNING "));
        ctx.Out("                                (STOPPABLE, NOT_PAUSABLE, ACCEPTS_SHUTDOWN)");
    } else {
        ctx.Out(Field("STATE", "1  STOPPED "));
    }
    // 1077 is 0x435 (1024 + 48 + 5), the Win32 code for a service not started since boot; it is
    // shown for any service that is neither running nor pending.
    ctx.Out(Field("WIN32_EXIT_CODE", service.running || pending ? "0  (0x0)" : "1077  (0x435)"));
    ctx.Out(Field("SERVICE_EXIT_CODE", "0  (0x0)"));
    ctx.Out(Field("CHECKPOINT", "0x0"));
    // 0x7d0 is 2000, in milliseconds.
    ctx.Out(Field("WAIT_HINT", pending ? "0x7d0" : "0x0"));
    if (pending) {
        ctx.Out(Field("PID", "3412"));
        ctx.Out(Field("FLAGS", ""));
    }
    ctx.Out("");
}

void PrintConfig(ToolContext& ctx, const Service& service) {
    ctx.Out("[SC] QueryServiceConfig SUCCESS");
    ctx.Out("");
    ctx.Out("SERVICE_NAME: " + service.name);
    ctx.Out(Field("TYPE", "20  WIN32_SHARE_PROCESS "));
    ctx.Out(Field("START_TYPE", StartTypeText(service.startType)));
    ctx.Out(Field("ERROR_CONTROL", "1   NORMAL"));
    ctx.Out(Field("BINARY_PATH_NAME", BinaryPath(service.name)));
    ctx.Out(Field("LOAD_ORDER_GROUP", ""));
    ctx.Out(Field("TAG", "0"));
    ctx.Out(Field("DISPLAY_NAME", service.displayName));
    ctx.Out(Field("DEPENDENCIES", "RpcSs"));
    ctx.Out(Field("SERVICE_START_NAME", "LocalSystem"));
}

void Usage(ToolContext& ctx) {
    ctx.Out("DESCRIPTION:");
    ctx.Out("        SC is a command line program used for communicating with the");
    ctx.Out("        Service Control Manager and services.");
    ctx.Out("USAGE:");
    ctx.Out("        sc <server> [command] [service name] <option1> <option2>...");
    ctx.Out("");
}

}  // namespace

int RunSc(ToolContext& ctx, const std::string& args) {
    const auto words = SplitWords(args);
    const std::string verb = words.empty() ? "" : AsciiLower(words[0]);
    // A verb without a service name also ends here, so a plain "sc query" prints the usage and
    // returns 1639. An empty command line prints it too, but returns 0.
    if (words.size() < 2 ||
        (verb != "query" && verb != "qc" && verb != "config" && verb != "start" && verb != "stop")) {
        Usage(ctx);
        return verb.empty() ? 0 : 1639;  // ERROR_INVALID_COMMAND_LINE
    }
    HostStore& store = ctx.Store();
    const auto service = store.GetService(words[1]);
    const bool changes = verb == "config" || verb == "start" || verb == "stop";
    // Rights are reported before existence: without elevation, "sc start nosuch" gives 5 and not
    // 1060, while "sc query nosuch" gives 1060.
    if (changes && !ctx.Elevated()) {
        return Failed(ctx, "OpenService", kAccessDenied, "Access is denied.");
    }
    if (!service) {
        return Failed(ctx, verb == "query" ? "EnumQueryServicesStatus:OpenService" : "OpenService",
                      kNoSuchService, "The specified service does not exist as an installed service.");
    }
    if (verb == "query") {
        PrintStatus(ctx, *service, false);
        return 0;
    }
    if (verb == "qc") {
        PrintConfig(ctx, *service);
        return 0;
    }
    if (verb == "config") {
        // sc wants "start=" and its value as two words; "start=auto" is a usage error.
        std::string startType;
        // The bound i + 1 guarantees that a value follows "start=". Other options are passed over,
        // and the last "start=" wins; if there is none, startType stays empty and fails the check
        // below.
        for (std::size_t i = 2; i + 1 < words.size(); ++i) {
            if (AsciiLower(words[i]) == "start=") {
                startType = AsciiLower(words[i + 1]);
            }
        }
        if (startType != "auto" && startType != "demand" && startType != "disabled") {
            Usage(ctx);
            return 1639;
        }
        store.SetServiceStartType(service->name, startType);
        ctx.Out("[SC] ChangeServiceConfig SUCCESS");
        return 0;
    }
    if (verb == "start") {
        // Disabled is tested before running, so a running service that has since been disabled
        // answers 1058 and not 1056.
        if (service->startType == "disabled") {
            return Failed(ctx, "StartService", kServiceDisabled, kDisabledText);
        }
        if (service->running) {
            return Failed(ctx, "StartService", kAlreadyRunning,
                          "An instance of the service is already running.");
        }
        // The store marks the service as running at once, but the report says START_PENDING, as sc
        // does right after a start.
        store.SetServiceRunning(service->name, true);
        PrintStatus(ctx, *service, true);
        return 0;
    }
    // Only "stop" is left at this point.
    if (!service->running) {
        return Failed(ctx, "ControlService", kNotStarted, "The service has not been started.");
    }
    store.SetServiceRunning(service->name, false);
    // The fetched value still says running, so a copy with the flag cleared is printed; otherwise
    // the report would read RUNNING.
    Service stopped = *service;
    stopped.running = false;
    PrintStatus(ctx, stopped, false);
    return 0;
}

}  // namespace skyvane::simhost
