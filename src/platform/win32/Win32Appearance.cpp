#include <windows.h>

#include <cwchar>
#include <iterator>
#include <map>
#include <string>

#include "platform/Appearance.h"

// The layout was drawn on Windows: its faces and control sizes are the system's own.
namespace skyvane::platform {
namespace {

// One letter or more of each language's own that a Western face may lack.
constexpr wchar_t kLanguageLetters[] =
    L"\u0103\u00E2\u00EE\u0219\u021B"                    // Romanian: ă â î ș ț
    L"\u00E0\u00E7\u00E9\u00E8\u00EA\u00F4\u0153"        // French: à ç é è ê ô œ
    L"\u0105\u0107\u0119\u0142\u0144\u015B\u017A\u017C"  // Polish: ą ć ę ł ń ś ź ż
    L"\u1EA5\u1EBF\u1ED9\u1EEF\u01A1\u01B0\u0111\u1EA1"  // Vietnamese: ấ ế ộ ữ ơ ư đ ạ
    L"\u00F1\u00E1\u00ED\u00F3\u00FA\u00BF\u00A1";       // Spanish: ñ á í ó ú ¿ ¡

constexpr const char* kFallbacks[] = {"Arial",           "Segoe UI",   "Tahoma", "Microsoft Sans Serif",
                                      "Liberation Sans", "DejaVu Sans"};

std::wstring Wide(const std::string& face) {
    return std::wstring(face.begin(), face.end());  // face names here are ASCII
}

// Whether the font GDI picks for `face` (its own, or what Windows or Wine substitute for it)
// has a glyph for every letter above. GetGlyphIndicesW looks at that one font only: no font
// linking, just as the controls draw.
bool Covers(HDC dc, const std::string& face) {
    LOGFONTW description{};
    description.lfHeight = -12;
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    const std::wstring name = Wide(face);
    wcsncpy(description.lfFaceName, name.c_str(), LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&description);
    if (font == nullptr) {
        return false;
    }
    HGDIOBJ previous = SelectObject(dc, font);
    constexpr int kCount = static_cast<int>(std::size(kLanguageLetters)) - 1;
    WORD glyphs[kCount] = {};
    const DWORD converted =
        GetGlyphIndicesW(dc, kLanguageLetters, kCount, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, previous);
    DeleteObject(font);
    if (converted != static_cast<DWORD>(kCount)) {
        return false;
    }
    for (WORD glyph : glyphs) {
        if (glyph == 0xFFFF) {
            return false;
        }
    }
    return true;
}

}  // namespace

void PrepareLayoutAppearance() {}

std::string FaceCoveringAllLanguages(const std::string& face) {
    // Asked for each control's font; the answer cannot change while the program runs.
    static std::map<std::string, std::string> chosen;
    if (const auto known = chosen.find(face); known != chosen.end()) {
        return known->second;
    }
    std::string answer = face;
    if (HDC dc = GetDC(nullptr)) {
        if (!Covers(dc, face)) {
            for (const char* fallback : kFallbacks) {
                if (Covers(dc, fallback)) {
                    answer = fallback;
                    break;
                }
            }
        }
        ReleaseDC(nullptr, dc);
    }
    chosen.emplace(face, answer);
    return answer;
}

}  // namespace skyvane::platform
