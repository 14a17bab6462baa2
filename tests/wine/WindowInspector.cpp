// Reads another program's window the way the Windows test stage needs it: its title and state,
// the labels of its tabs, the fields of its status bar and where its buttons are. The tab and
// status-bar messages take pointers, so the buffers live in the inspected process.
//
//   window-inspector find TITLE          exit 0 when a visible top-level window has that title
//   window-inspector describe TITLE      prints "title:", "state:", "tab:", "status:" and
//                                        "control:" lines (class, text, screen rectangle,
//                                        visible or hidden, enabled or disabled), and
//                                        "tabrect:" and "treeitem:" lines (text, screen rectangle)
//                                        and "tabselected:" (the index of the tab in front)
//   window-inspector fits TITLE          measures every visible text of the window's controls
//                                        in the control's own font against the room it has (a
//                                        report list's column titles and cells against their
//                                        column's width); prints a "misfit:" line for each that
//                                        is wider, exit 3
//   window-inspector choose TITLE CURRENT INDEX
//                                        selects item INDEX of the drop-down list that shows
//                                        CURRENT, as a click on the item would (the parent hears
//                                        CBN_SELCHANGE and CBN_SELENDOK)
//   window-inspector chosen TITLE        prints "chosen: TEXT" for each drop-down list
#include <windows.h>

#include <commctrl.h>
#include <psapi.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Run in the inspected process (see RemoteFonts): the description of each listed window's font.
extern "C" __declspec(dllexport) DWORD WINAPI ReadFontsInProcess(void* block);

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

// The arguments as typed: argv holds them in the ANSI code page, which cannot spell every
// language's names.
std::vector<std::wstring> WideArguments() {
    std::vector<std::wstring> arguments;
    int count = 0;
    if (wchar_t** list = CommandLineToArgvW(GetCommandLineW(), &count)) {
        arguments.assign(list, list + count);
        LocalFree(list);
    }
    return arguments;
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
        return WriteProcessMemory(process_, static_cast<char*>(memory_) + offset, data, size, nullptr) !=
               FALSE;
    }
    bool Read(void* data, std::size_t size, std::size_t offset = 0) const {
        return ReadProcessMemory(process_, static_cast<char*>(memory_) + offset, data, size, nullptr) !=
               FALSE;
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
            SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(i),
                         reinterpret_cast<LPARAM>(remote.Get())) &&
            remote.Read(text, sizeof text - sizeof(wchar_t), sizeof item)) {
            labels.emplace_back(text);
        }
    }
    CloseHandle(process);
    return labels;
}

// A report list's columns: each one's title and width, and the texts of its cells, row by row.
struct ListColumn {
    std::wstring title;
    int width = 0;
    std::vector<std::wstring> cells;
};

std::vector<ListColumn> ListColumns(HWND list) {
    std::vector<ListColumn> columns;
    const HANDLE process = OpenOwner(list);
    if (process == nullptr) {
        return columns;
    }
    constexpr std::size_t kChars = 512;
    RemoteBuffer remote(process, sizeof(LVCOLUMNW) + sizeof(LVITEMW) + kChars * sizeof(wchar_t));
    auto* remoteText =
        reinterpret_cast<wchar_t*>(static_cast<char*>(remote.Get()) + sizeof(LVCOLUMNW) + sizeof(LVITEMW));
    const std::size_t textOffset = sizeof(LVCOLUMNW) + sizeof(LVITEMW);
    auto readText = [&](std::wstring& into) {
        wchar_t text[kChars] = {};
        if (!remote.Read(text, sizeof text - sizeof(wchar_t), textOffset)) {
            return false;
        }
        into = text;
        return true;
    };
    const auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const int count = header != nullptr ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    const auto rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int col = 0; col < count && remote.Get() != nullptr; ++col) {
        ListColumn column;
        column.width = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(col), 0));
        const wchar_t empty[kChars] = {};
        LVCOLUMNW title{};
        title.mask = LVCF_TEXT;
        title.cchTextMax = kChars;
        title.pszText = remoteText;
        if (remote.Write(&title, sizeof title) && remote.Write(empty, sizeof empty, textOffset) &&
            SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(col),
                         reinterpret_cast<LPARAM>(remote.Get()))) {
            readText(column.title);
        }
        for (int row = 0; row < rows; ++row) {
            LVITEMW item{};
            item.iSubItem = col;
            item.cchTextMax = kChars;
            item.pszText = remoteText;
            std::wstring text;
            if (remote.Write(&item, sizeof item, sizeof(LVCOLUMNW)) &&
                remote.Write(empty, sizeof empty, textOffset)) {
                SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                             reinterpret_cast<LPARAM>(static_cast<char*>(remote.Get()) + sizeof(LVCOLUMNW)));
                readText(text);
            }
            column.cells.push_back(text);
        }
        columns.push_back(column);
    }
    CloseHandle(process);
    return columns;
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

// The item in front of a drop-down list. CB_GETLBTEXT is one of the messages the system copies
// between processes, so the buffer is the inspector's own.
std::wstring ChosenItem(HWND list) {
    const auto index = SendMessageW(list, CB_GETCURSEL, 0, 0);
    const auto length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (index < 0 || length < 0 || length > 255) {
        return {};
    }
    wchar_t text[256] = {};
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

// The rectangle of tab `index`, on the screen.
bool TabRect(HWND tabs, int index, RECT& rect) {
    const HANDLE process = OpenOwner(tabs);
    if (process == nullptr) {
        return false;
    }
    RemoteBuffer remote(process, sizeof(RECT));
    const bool ok = remote.Get() != nullptr &&
                    SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                                 reinterpret_cast<LPARAM>(remote.Get())) != 0 &&
                    remote.Read(&rect, sizeof rect);
    CloseHandle(process);
    if (ok) {
        MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    }
    return ok;
}

struct TreeItem {
    std::wstring text;
    RECT rect;  // the text's rectangle, in the tree's client coordinates
};

// The items at the tree's top level (the settings page's sections have no nesting).
std::vector<TreeItem> TreeItems(HWND tree) {
    std::vector<TreeItem> items;
    const HANDLE process = OpenOwner(tree);
    if (process == nullptr) {
        return items;
    }
    constexpr std::size_t kChars = 256;
    RemoteBuffer remote(process, sizeof(TVITEMW) + kChars * sizeof(wchar_t) + sizeof(RECT));
    auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    for (; item != nullptr && remote.Get() != nullptr;
         item = reinterpret_cast<HTREEITEM>(
             SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
        TVITEMW query{};
        query.mask = TVIF_TEXT | TVIF_HANDLE;
        query.hItem = item;
        query.cchTextMax = kChars;
        query.pszText = reinterpret_cast<wchar_t*>(static_cast<char*>(remote.Get()) + sizeof(TVITEMW));
        wchar_t text[kChars] = {};
        TreeItem found{};
        // TVM_GETITEMRECT takes the item in the rectangle's place and writes the rectangle there.
        const std::size_t rectAt = sizeof(TVITEMW) + kChars * sizeof(wchar_t);
        if (remote.Write(&query, sizeof query) && remote.Write(text, sizeof text, sizeof query) &&
            SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote.Get())) &&
            remote.Read(text, sizeof text - sizeof(wchar_t), sizeof query) &&
            remote.Write(&item, sizeof item, rectAt) &&
            SendMessageW(tree, TVM_GETITEMRECT, TRUE,
                         reinterpret_cast<LPARAM>(static_cast<char*>(remote.Get()) + rectAt)) &&
            remote.Read(&found.rect, sizeof found.rect, rectAt)) {
            found.text = text;
            items.push_back(found);
        }
    }
    CloseHandle(process);
    return items;
}

// The rectangle of part `index` of a status bar, in its client coordinates.
bool StatusPartRect(HWND bar, int index, RECT& rect) {
    const HANDLE process = OpenOwner(bar);
    if (process == nullptr) {
        return false;
    }
    RemoteBuffer remote(process, sizeof(RECT));
    const bool ok =
        remote.Get() != nullptr &&
        SendMessageW(bar, SB_GETRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote.Get())) &&
        remote.Read(&rect, sizeof rect);
    CloseHandle(process);
    return ok;
}

BOOL CALLBACK Describe(HWND child, LPARAM) {
    const std::wstring kind = ClassOf(child);
    // wx registers the tab control under a class name of its own ("_wx_SysTabCtl32").
    if (kind == WC_TABCONTROLW || kind.find(L"SysTabCtl32") != std::wstring::npos) {
        const std::vector<std::wstring> labels = TabLabels(child);
        for (const std::wstring& label : labels) {
            std::printf("tab: %s\n", Utf8(label).c_str());
        }
        std::printf("tabselected: %d\n", static_cast<int>(SendMessageW(child, TCM_GETCURSEL, 0, 0)));
        for (std::size_t i = 0; i < labels.size(); ++i) {
            RECT tab{};
            if (TabRect(child, static_cast<int>(i), tab)) {
                std::printf("tabrect: %s|%ld,%ld,%ld,%ld\n", Utf8(labels[i]).c_str(), tab.left, tab.top,
                            tab.right - tab.left, tab.bottom - tab.top);
            }
        }
    } else if (kind == STATUSCLASSNAMEW) {
        for (const std::wstring& field : StatusFields(child)) {
            std::printf("status: %s\n", Utf8(field).c_str());
        }
    } else if (kind.find(L"SysTreeView32") != std::wstring::npos) {
        for (TreeItem& item : TreeItems(child)) {
            MapWindowPoints(child, nullptr, reinterpret_cast<POINT*>(&item.rect), 2);
            std::printf("treeitem: %s|%ld,%ld,%ld,%ld\n", Utf8(item.text).c_str(), item.rect.left,
                        item.rect.top, item.rect.right - item.rect.left, item.rect.bottom - item.rect.top);
        }
    }
    RECT r{};
    GetWindowRect(child, &r);
    std::printf("control: %s|%s|%ld,%ld,%ld,%ld|%s|%s\n", Utf8(kind).c_str(), Utf8(Text(child)).c_str(),
                r.left, r.top, r.right - r.left, r.bottom - r.top,
                IsWindowVisible(child) ? "visible" : "hidden",
                IsWindowEnabled(child) ? "enabled" : "disabled");
    return TRUE;
}

// The fonts of the inspected window's controls. A font handle means something only in the process
// that made it, so the description of each is read there: the inspector loads its own image into
// that process and runs ReadFontsInProcess (below) on a thread there, on a list of windows in a
// buffer of that process. Only Win32 calls run there: the image's C runtime is never started.
struct FontQuery {
    HWND window;
    LOGFONTW font;
    BOOL read;
};
// The image is mapped there but not set up as a module (its imports may stay unresolved), so
// the routine calls the two system functions through addresses it is given: system DLLs sit at
// the same address in every process of a session.
using SendMessageTimeoutFunction = LRESULT(WINAPI*)(HWND, UINT, WPARAM, LPARAM, UINT, UINT, PDWORD_PTR);
using GetObjectFunction = int(WINAPI*)(HANDLE, int, LPVOID);
struct FontQueries {
    SendMessageTimeoutFunction sendMessage;
    GetObjectFunction getObject;
    unsigned count;
    FontQuery queries[512];
};

class RemoteFonts {
public:
    explicit RemoteFonts(HWND top) {
        EnumChildWindows(top, &Collect, reinterpret_cast<LPARAM>(&windows_));
        DWORD processId = 0;
        GetWindowThreadProcessId(top, &processId);
        process_ = OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION |
                                   PROCESS_VM_READ | PROCESS_VM_WRITE,
                               FALSE, processId);
        if (process_ != nullptr) {
            Read();
        }
    }
    ~RemoteFonts() {
        if (process_ != nullptr) {
            CloseHandle(process_);
        }
    }
    RemoteFonts(const RemoteFonts&) = delete;
    RemoteFonts& operator=(const RemoteFonts&) = delete;

    const LOGFONTW* For(HWND window) const {
        for (const FontQuery& query : answers_) {
            if (query.window == window && query.read) {
                return &query.font;
            }
        }
        return nullptr;
    }

private:
    static BOOL CALLBACK Collect(HWND child, LPARAM data) {
        reinterpret_cast<std::vector<HWND>*>(data)->push_back(child);
        return TRUE;
    }

    // Runs `routine` (an address in the inspected process) on a thread there, with `argument`.
    bool RunThere(const void* routine, void* argument) const {
        HANDLE thread = CreateRemoteThread(
            process_, nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(const_cast<void*>(routine)),
            argument, 0, nullptr);
        if (thread == nullptr) {
            return false;
        }
        const bool ended = WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0;
        CloseHandle(thread);
        return ended;
    }

    void Read() {
        wchar_t image[MAX_PATH] = {};
        const DWORD length = GetModuleFileNameW(nullptr, image, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) {
            return;
        }
        // The image's own file name, loaded there; system DLLs sit at the same address in every
        // process of a session, so LoadLibraryW's address here is its address there too.
        RemoteBuffer path(process_, sizeof image);
        const auto loadLibrary =
            reinterpret_cast<const void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW"));
        if (path.Get() == nullptr || !path.Write(image, sizeof image) || !RunThere(loadLibrary, path.Get())) {
            return;
        }
        const auto base = reinterpret_cast<const char*>(ModuleBaseThere(image));
        if (base == nullptr) {
            return;
        }
        const auto own = reinterpret_cast<const char*>(GetModuleHandleW(nullptr));
        const auto routine = reinterpret_cast<const char*>(&ReadFontsInProcess);
        RemoteBuffer block(process_, sizeof(FontQueries));
        auto queries = std::make_unique<FontQueries>();
        queries->sendMessage = &SendMessageTimeoutW;
        queries->getObject = &GetObjectW;
        queries->count = static_cast<unsigned>(std::min<std::size_t>(windows_.size(), 512));
        for (unsigned i = 0; i < queries->count; ++i) {
            queries->queries[i] = FontQuery{windows_[i], {}, FALSE};
        }
        if (block.Get() == nullptr || !block.Write(queries.get(), sizeof(FontQueries)) ||
            !RunThere(base + (routine - own), block.Get()) ||
            !block.Read(queries.get(), sizeof(FontQueries))) {
            return;
        }
        answers_.assign(queries->queries, queries->queries + queries->count);
    }

    HMODULE ModuleBaseThere(const wchar_t* image) const {
        HMODULE modules[512] = {};
        DWORD bytes = 0;
        if (!K32EnumProcessModules(process_, modules, sizeof modules, &bytes)) {
            return nullptr;
        }
        for (DWORD i = 0; i < bytes / sizeof(HMODULE) && i < 512; ++i) {
            wchar_t name[MAX_PATH] = {};
            if (K32GetModuleFileNameExW(process_, modules[i], name, MAX_PATH) != 0 &&
                lstrcmpiW(name, image) == 0) {
                return modules[i];
            }
        }
        return nullptr;
    }

    HANDLE process_ = nullptr;
    std::vector<HWND> windows_;
    std::vector<FontQuery> answers_;
};

// The control's font, made again from its description.
HFONT TwinFont(const RemoteFonts& fonts, HWND control) {
    const LOGFONTW* description = fonts.For(control);
    return description != nullptr ? CreateFontIndirectW(description) : nullptr;
}

struct Measure {
    int checked = 0;
    int misfits = 0;
    int unreadableFonts = 0;
};

// The extent of `text` drawn in `font` as the controls draw it ("&" marks a mnemonic): as GDI
// measures it, or as far as its ink reaches where that is further. Wine draws a line of text
// wider than it measures it (a 74-character line measured at 428 pixels inks 434), and a control
// sized to the measure loses its last letter.
SIZE Extent(HDC dc, HFONT font, const std::wstring& text) {
    HGDIOBJ previous = SelectObject(dc, font);
    RECT r{0, 0, 0, 0};
    const UINT layout = text.find(L'\n') == std::wstring::npos ? DT_SINGLELINE : 0U;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | layout);
    SelectObject(dc, previous);
    SIZE size{r.right - r.left, r.bottom - r.top};

    const int width = static_cast<int>(size.cx) * 2 + 64;
    const int height = static_cast<int>(size.cy) + 16;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // top-down rows
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    HDC canvas = CreateCompatibleDC(dc);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(canvas, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (canvas != nullptr && bitmap != nullptr && bits != nullptr) {
        HGDIOBJ oldBitmap = SelectObject(canvas, bitmap);
        RECT all{0, 0, width, height};
        FillRect(canvas, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        HGDIOBJ oldFont = SelectObject(canvas, font);
        SetTextColor(canvas, RGB(0, 0, 0));
        SetBkMode(canvas, TRANSPARENT);
        DrawTextW(canvas, text.c_str(), static_cast<int>(text.size()), &all,
                  DT_LEFT | DT_EXPANDTABS | layout);
        GdiFlush();
        const auto* pixels = static_cast<const DWORD*>(bits);
        long ink = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = width - 1; x >= ink; --x) {
                if ((pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)] &
                     0xFFFFFFu) != 0xFFFFFFu) {
                    ink = x + 1;
                    break;
                }
            }
        }
        size.cx = std::max(size.cx, ink);
        SelectObject(canvas, oldFont);
        SelectObject(canvas, oldBitmap);
    }
    if (bitmap != nullptr) {
        DeleteObject(bitmap);
    }
    if (canvas != nullptr) {
        DeleteDC(canvas);
    }
    return size;
}

void Report(Measure& measure, const std::wstring& kind, const std::wstring& text, long needed, long room) {
    ++measure.checked;
    if (needed > room) {
        ++measure.misfits;
        std::printf("misfit: %s|%s|%ld|%ld\n", Utf8(kind).c_str(), Utf8(text).c_str(), needed, room);
    }
}

// The room a control of this kind leaves its text: its client width less what it draws beside
// the text (a check box's box and gap, a button's frame, a drop-down list's arrow).
long Decoration(HWND control, const std::wstring& kind, HDC dc, HFONT font) {
    const auto style = static_cast<unsigned long>(GetWindowLongW(control, GWL_STYLE));
    if (kind == L"Button") {
        switch (style & BS_TYPEMASK) {
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX:
            case BS_3STATE:
            case BS_AUTO3STATE:
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON: {
                // The box (13 pixels at 96 DPI) and half a digit's width before the text.
                HGDIOBJ previous = SelectObject(dc, font);
                SIZE digit{};
                GetTextExtentPoint32W(dc, L"0", 1, &digit);
                SelectObject(dc, previous);
                return 13 + digit.cx / 2;
            }
            case BS_GROUPBOX:
                return 2 * 8;
            default:
                return 2 * 3;  // the raised edge and the focus rectangle's margin, each side
        }
    }
    if (kind == L"ComboBox") {
        return GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE) + 2;
    }
    return 0;
}

struct Fitting {
    Measure measure;
    const RemoteFonts* fonts;
};

BOOL CALLBACK FitOne(HWND child, LPARAM data) {
    auto& fitting = *reinterpret_cast<Fitting*>(data);
    Measure& measure = fitting.measure;
    // Every control that is meant to show, on whichever page: a page not in front hides its
    // controls only through itself.
    if ((GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) == 0) {
        return TRUE;
    }
    const std::wstring kind = ClassOf(child);
    const std::wstring text = kind == L"ComboBox" ? ChosenItem(child) : Text(child);
    HFONT font = TwinFont(*fitting.fonts, child);
    const bool tabs = kind.find(L"SysTabCtl32") != std::wstring::npos;
    const bool tree = kind.find(L"SysTreeView32") != std::wstring::npos;
    const bool bar = kind == STATUSCLASSNAMEW;
    const bool report =
        kind == WC_LISTVIEWW && (GetWindowLongW(child, GWL_STYLE) & LVS_TYPEMASK) == LVS_REPORT;
    const bool labelled = !text.empty() && (kind == L"Static" || kind == L"Button" || kind == L"ComboBox");
    if (!labelled && !tabs && !tree && !bar && !report) {
        if (font != nullptr) {
            DeleteObject(font);
        }
        return TRUE;
    }
    if (font == nullptr) {
        ++measure.unreadableFonts;
        std::printf("unmeasured: %s|%s\n", Utf8(kind).c_str(), Utf8(text).c_str());
        return TRUE;
    }
    HDC dc = GetDC(nullptr);
    RECT client{};
    GetClientRect(child, &client);
    // What shows of the control: each window it sits in cuts off what runs past its right edge
    // (the Settings page is narrower than the section book on it).
    {
        POINT origin{0, 0};
        ClientToScreen(child, &origin);
        for (HWND outer = GetParent(child); outer != nullptr; outer = GetParent(outer)) {
            RECT room{};
            GetClientRect(outer, &room);
            MapWindowPoints(outer, nullptr, reinterpret_cast<POINT*>(&room), 2);
            client.right = std::min(client.right, room.right - origin.x);
            if ((GetWindowLongW(outer, GWL_STYLE) & WS_CHILD) == 0) {
                break;  // the top-level window
            }
        }
    }
    if (labelled) {
        const SIZE extent = Extent(dc, font, text);
        Report(measure, kind, text, extent.cx + Decoration(child, kind, dc, font), client.right);
        if (kind == L"Static") {
            Report(measure, kind + L" (height)", text, extent.cy, client.bottom);
            // The message on the status bar is a label of its own: it must end inside the first part.
            HWND parent = GetParent(child);
            RECT part{};
            if (ClassOf(parent) == STATUSCLASSNAMEW && StatusPartRect(parent, 0, part)) {
                RECT own{};
                GetWindowRect(child, &own);
                MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&own), 2);
                Report(measure, L"status bar message", text, own.left + extent.cx, part.right - 2);
            }
        }
    } else if (tabs) {
        const std::vector<std::wstring> labels = TabLabels(child);
        RECT strip{};
        GetWindowRect(child, &strip);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            RECT tab{};
            if (TabRect(child, static_cast<int>(i), tab)) {
                // The label with the tab's own padding (6 pixels each side by default).
                Report(measure, L"tab", labels[i], Extent(dc, font, labels[i]).cx + 2 * 6,
                       tab.right - tab.left);
                Report(measure, L"tab strip", labels[i], tab.right - strip.left, strip.right - strip.left);
            }
        }
    } else if (tree) {
        for (const TreeItem& item : TreeItems(child)) {
            Report(measure, L"tree item", item.text, item.rect.left + Extent(dc, font, item.text).cx,
                   client.right);
        }
    } else if (report) {
        // A cell's text keeps the list's margin (about 6 pixels) from both edges of its column.
        for (const ListColumn& column : ListColumns(child)) {
            Report(measure, L"list column title", column.title, Extent(dc, font, column.title).cx + 2 * 6,
                   column.width);
            for (const std::wstring& cell : column.cells) {
                if (!cell.empty()) {
                    Report(measure, L"list cell", cell, Extent(dc, font, cell).cx + 2 * 6, column.width);
                }
            }
        }
    } else if (bar) {
        const std::vector<std::wstring> fields = StatusFields(child);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            RECT part{};
            if (!fields[i].empty() && StatusPartRect(child, static_cast<int>(i), part)) {
                // A part draws its text a few pixels in from its left edge; the last part
                // also leaves room for the size grip, where there is one.
                Report(measure, L"status bar part", fields[i], Extent(dc, font, fields[i]).cx + 2 * 3,
                       part.right - part.left);
            }
        }
    }
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return TRUE;
}

struct Choice {
    std::wstring current;
    HWND found;
};

BOOL CALLBACK FindChoice(HWND child, LPARAM data) {
    auto* choice = reinterpret_cast<Choice*>(data);
    if (ClassOf(child) == L"ComboBox" && ChosenItem(child) == choice->current) {
        choice->found = child;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

extern "C" DWORD WINAPI ReadFontsInProcess(void* block) {
    auto* queries = static_cast<FontQueries*>(block);
    for (unsigned i = 0; i < queries->count && i < 512; ++i) {
        FontQuery& query = queries->queries[i];
        DWORD_PTR font = 0;
        query.read =
            queries->sendMessage(query.window, WM_GETFONT, 0, 0, SMTO_ABORTIFHUNG, 2000, &font) != 0 &&
            font != 0 &&
            queries->getObject(reinterpret_cast<HANDLE>(font), sizeof query.font, &query.font) ==
                static_cast<int>(sizeof query.font);
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: window-inspector find|describe|fits TITLE | choose TITLE CURRENT INDEX\n");
        return 2;
    }
    const std::string verb = argv[1];
    const std::vector<std::wstring> wide = WideArguments();
    if (wide.size() < static_cast<std::size_t>(argc)) {
        return 2;
    }
    const HWND window = FindTopLevel(wide[2]);
    if (window == nullptr) {
        return 1;
    }
    if (verb == "fits") {
        const RemoteFonts fonts(window);
        Fitting fitting{{}, &fonts};
        EnumChildWindows(window, &FitOne, reinterpret_cast<LPARAM>(&fitting));
        const Measure& measure = fitting.measure;
        std::printf("measured: %d texts, %d misfits, %d fonts unread\n", measure.checked, measure.misfits,
                    measure.unreadableFonts);
        std::fflush(stdout);
        return measure.misfits > 0 ? 3 : measure.unreadableFonts > 0 ? 4 : 0;
    }
    if (verb == "chosen") {
        EnumChildWindows(
            window,
            [](HWND child, LPARAM) -> BOOL {
                if (ClassOf(child) == L"ComboBox") {
                    std::printf("chosen: %s\n", Utf8(ChosenItem(child)).c_str());
                }
                return TRUE;
            },
            0);
        std::fflush(stdout);
        return 0;
    }
    if (verb == "choose") {
        if (argc < 5) {
            return 2;
        }
        Choice choice{wide[3], nullptr};
        EnumChildWindows(window, &FindChoice, reinterpret_cast<LPARAM>(&choice));
        if (choice.found == nullptr) {
            return 1;
        }
        const int item = std::atoi(argv[4]);
        SendMessageW(choice.found, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
        // A click on an item tells the parent both; wx acts on the second.
        for (const WORD code : {static_cast<WORD>(CBN_SELCHANGE), static_cast<WORD>(CBN_SELENDOK)}) {
            SendMessageW(GetParent(choice.found), WM_COMMAND,
                         MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(choice.found)), code),
                         reinterpret_cast<LPARAM>(choice.found));
        }
        return 0;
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
