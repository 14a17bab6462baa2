// Reads another program's window the way the Windows test stage needs it: its title and state,
// the labels of its tabs, the fields of its status bar and where its buttons are. The tab and
// status-bar messages take pointers, so the buffers live in the inspected process.
//
//   window-inspector find TITLE          exit 0 when a visible top-level window has that title
//   window-inspector describe TITLE      prints "title:", "state:", "tab:", "status:" and
//                                        "control:" lines (class, text, screen rectangle)
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

std::wstring Wide(const char* text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), size);
    out.resize(out.size() - 1);
    return out;
}

std::wstring Text(HWND window) {
    wchar_t buffer[512] = {};
    GetWindowTextW(window, buffer, 512);
    return buffer;
}

std::wstring ClassOf(HWND window) {
    wchar_t buffer[256] = {};
    GetClassNameW(window, buffer, 256);
    return buffer;
}

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK MatchTitle(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    if (IsWindowVisible(window) && Text(window) == search->title) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindTopLevel(const std::wstring& title) {
    Search search{title, nullptr};
    EnumWindows(&MatchTitle, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A buffer inside the inspected process, freed on the way out.
class RemoteBuffer {
public:
    RemoteBuffer(HANDLE process, std::size_t size)
        : process_(process), memory_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE)) {}
    ~RemoteBuffer() {
        if (memory_ != nullptr) {
            VirtualFreeEx(process_, memory_, 0, MEM_RELEASE);
        }
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;
    void* Get() const { return memory_; }
    bool Write(const void* data, std::size_t size, std::size_t offset = 0) const {
        return WriteProcessMemory(process_, static_cast<char*>(memory_) + offset, data, size, nullptr) != FALSE;
    }
    bool Read(void* data, std::size_t size, std::size_t offset = 0) const {
        return ReadProcessMemory(process_, static_cast<char*>(memory_) + offset, data, size, nullptr) != FALSE;
    }

private:
    HANDLE process_;
    void* memory_;
};

HANDLE OpenOwner(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
}

std::vector<std::wstring> TabLabels(HWND tabs) {
    std::vector<std::wstring> labels;
    const HANDLE process = OpenOwner(tabs);
    if (process == nullptr) {
        return labels;
    }
    constexpr std::size_t kChars = 256;
    RemoteBuffer remote(process, sizeof(TCITEMW) + kChars * sizeof(wchar_t));
    const auto count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count && remote.Get() != nullptr; ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.cchTextMax = kChars;
        item.pszText = reinterpret_cast<wchar_t*>(static_cast<char*>(remote.Get()) + sizeof(TCITEMW));
        wchar_t text[kChars] = {};
        if (remote.Write(&item, sizeof item) && remote.Write(text, sizeof text, sizeof item) &&
            SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(remote.Get())) &&
            remote.Read(text, sizeof text - sizeof(wchar_t), sizeof item)) {
            labels.emplace_back(text);
        }
    }
    CloseHandle(process);
    return labels;
}

std::vector<std::wstring> StatusFields(HWND bar) {
    std::vector<std::wstring> fields;
    const HANDLE process = OpenOwner(bar);
    if (process == nullptr) {
        return fields;
    }
    constexpr std::size_t kChars = 512;
    RemoteBuffer remote(process, kChars * sizeof(wchar_t));
    const auto count = static_cast<int>(SendMessageW(bar, SB_GETPARTS, 0, 0));
    for (int i = 0; i < count && remote.Get() != nullptr; ++i) {
        wchar_t text[kChars] = {};
        const auto length = LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(i), 0));
        if (length < kChars && remote.Write(text, sizeof text)) {
            SendMessageW(bar, SB_GETTEXTW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(remote.Get()));
            remote.Read(text, sizeof text - sizeof(wchar_t));
        }
        fields.emplace_back(text);
    }
    CloseHandle(process);
    return fields;
}

BOOL CALLBACK Describe(HWND child, LPARAM) {
    const std::wstring kind = ClassOf(child);
    // wx registers the tab control under a class name of its own ("_wx_SysTabCtl32").
    if (kind == WC_TABCONTROLW || kind.find(L"SysTabCtl32") != std::wstring::npos) {
        for (const std::wstring& label : TabLabels(child)) {
            std::printf("tab: %s\n", Utf8(label).c_str());
        }
    } else if (kind == STATUSCLASSNAMEW) {
        for (const std::wstring& field : StatusFields(child)) {
            std::printf("status: %s\n", Utf8(field).c_str());
        }
    }
    RECT r{};
    GetWindowRect(child, &r);
    std::printf("control: %s|%s|%ld,%ld,%ld,%ld|%s\n", Utf8(kind).c_str(), Utf8(Text(child)).c_str(), r.left,
                r.top, r.right - r.left, r.bottom - r.top, IsWindowVisible(child) ? "visible" : "hidden");
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window-inspector find|describe TITLE\n");
        return 2;
    }
    const std::string verb = argv[1];
    const HWND window = FindTopLevel(Wide(argv[2]));
    if (window == nullptr) {
        return 1;
    }
    if (verb == "describe") {
        RECT r{};
        GetWindowRect(window, &r);
        std::printf("title: %s\n", Utf8(Text(window)).c_str());
        std::printf("state: %s %s %ld,%ld,%ld,%ld\n", IsIconic(window) ? "minimized" : "normal",
                    GetForegroundWindow() == window ? "foreground" : "background", r.left, r.top,
                    r.right - r.left, r.bottom - r.top);
        EnumChildWindows(window, &Describe, 0);
    }
    std::fflush(stdout);
    return 0;
}
