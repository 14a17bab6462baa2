// The registry's bytes: any value reads as text up to its first NUL; what the program writes
// (REG_SZ, the one-string REG_MULTI_SZ) reads back as written, with its NULs where Windows wants
// them; the keys named from an adapter's GUID stay below the keys they belong to.
#include <string>
#include <vector>

#include "Check.h"
#include "core/sharing/AdapterBackupCheck.h"
#include "core/sharing/FixedAddressCommands.h"
#include "core/text/RegistryData.h"

using namespace skyvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes = fuzz::Bytes(data, size);
    const std::wstring text = RegistryValueText(bytes);
    FUZZ_CHECK(text.find(L'\0') == std::wstring::npos);
    FUZZ_CHECK(text.size() <= size / 2);
    // Written as REG_SZ and read again: the same text, and the one NUL at the end.
    const std::vector<std::uint8_t> sz = StringValueData(text);
    FUZZ_CHECK(sz.size() >= 2 && sz[sz.size() - 1] == 0 && sz[sz.size() - 2] == 0);
    FUZZ_CHECK(RegistryValueText(sz) == text);

    // The one-string REG_MULTI_SZ: 2 x length + 4 bytes, the string up to its first NUL read back.
    const std::string narrow = fuzz::Text(data, size);
    const std::vector<std::uint8_t> multi = SingleStringMultiSzData(narrow);
    FUZZ_CHECK(multi.size() == 2 * narrow.size() + 4);
    FUZZ_CHECK(multi[multi.size() - 1] == 0 && multi[multi.size() - 2] == 0 && multi[multi.size() - 3] == 0 &&
               multi[multi.size() - 4] == 0);
    const std::wstring first = RegistryValueText(multi);
    const std::string upToNul = narrow.substr(0, narrow.find('\0'));
    FUZZ_CHECK(first.size() == upToNul.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        FUZZ_CHECK(static_cast<unsigned>(first[i]) == static_cast<unsigned char>(upToNul[i]));
    }

    // The adapter's key and its backup's name from a GUID as the registry gave it.
    const std::wstring key = AdapterTcpipKeyPath(text);
    FUZZ_CHECK(key.rfind(L"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\", 0) == 0);
    const std::wstring backupName = AdapterBackupFileName(text);
    FUZZ_CHECK(backupName.rfind(L"backup-tcpip-", 0) == 0);
    // A registry editor's file made of these bytes is importable only when it names that key.
    if (BackupHoldsOnlyTheAdapterKey(narrow, key)) {
        FUZZ_CHECK(size >= 2 && data[0] == 0xFF && data[1] == 0xFE);
    }
    return 0;
}
