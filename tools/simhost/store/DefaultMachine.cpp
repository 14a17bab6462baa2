// What a fresh simulated machine looks like: a Windows 10 laptop on a wired network, with a
// Wi-Fi adapter whose driver supports a hosted network that was never configured, and a
// VirtualBox host-only adapter, as on many developers' machines.
#include <cstdio>
#include <random>

#include "HostStore.h"
#include "MachineKeys.h"

namespace skyvane::simhost {
namespace {

// The alphabet leaves out I, O, l, 0 and 1, which are easily confused when a key is read or typed.
std::string RandomKey(std::size_t length) {
    static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    std::random_device device;
    std::mt19937 generator(device());
    // Both bounds are inclusive. The array has 57 characters and a terminating zero, so sizeof is
    // 58 and the last valid index is 56.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string key;
    for (std::size_t i = 0; i < length; ++i) {
        key += kAlphabet[pick(generator)];
    }
    return key;
}

// FILETIME-ish SYSTEMTIME blob as NetworkList stores DateCreated (16 bytes).
RegData SystemTimeBlob(unsigned year, unsigned month, unsigned day) {
    RegData data;
    data.type = kRegBinary;
    const unsigned fields[8] = {year, month, 3, day, 18, 42, 7, 0};
    // Each field becomes two bytes, low byte first: 2023 is 0x07E7 and is stored as E7 07. Eight
    // fields make the 16 bytes, and only the date comes from the caller.
    for (const unsigned field : fields) {
        data.bytes.push_back(static_cast<std::uint8_t>(field & 0xFF));
        data.bytes.push_back(static_cast<std::uint8_t>(field >> 8));
    }
    return data;
}

// nameType and category have the same type, so swapping them at a call still compiles. The name is
// written both as ProfileName and as Description.
void AddProfile(HostStore& store, const std::string& guid, const std::string& name, std::uint32_t nameType,
                std::uint32_t category) {
    const std::string key = std::string(kProfilesKey) + "\\" + guid;
    store.RegCreateKey(key);
    store.RegSetValue(key, "ProfileName", RegString(name));
    store.RegSetValue(key, "Description", RegString(name));
    store.RegSetValue(key, "Managed", RegDword(0));
    store.RegSetValue(key, "Category", RegDword(category));
    store.RegSetValue(key, "DateCreated", SystemTimeBlob(2023, 4, 11));
    store.RegSetValue(key, "NameType", RegDword(nameType));
    store.RegSetValue(key, "DateLastConnected", SystemTimeBlob(2024, 11, 27));
}

}  // namespace

void HostStore::SeedDefaultMachine() {
    // Facts are plain strings, and yes/no ones are compared as text. They are set before the
    // adapters because the Wi-Fi adapter below takes its product from one of them. A fact not set
    // here, such as sharing.refuses, falls back to the default its reader passes.
    SetFact("elevated", "yes");
    SetFact("elevation.prompt", "accept");
    SetFact("os.version", "10.0.19045");
    SetFact("execution.state", "0");
    SetFact("wlansvc.running", "yes");
    SetFact("wireless.present", "yes");
    SetFact("hostednetwork.supported", "yes");
    SetFact("sharing.available", "yes");
    SetFact("hostednetwork.mode", "allow");
    SetFact("hostednetwork.started", "no");
    SetFact("hostednetwork.keyusage", "Persistent");
    // Drawn at random, so two fresh machines get different keys, while the facts around it are
    // fixed.
    SetFact("hostednetwork.systemkey", RandomKey(26));
    // The same address as hosted.mac below, written with colons instead of dashes; change the two
    // together.
    SetFact("hostednetwork.bssid", "5e:51:4f:3a:8e:21");
    SetFact("wifi.driver", "Intel(R) Wireless-N 7260");

    const std::string version = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
    RegCreateKey(version);
    RegSetValue(version, "ProductName", RegString("Windows 10 Pro"));
    RegSetValue(version, "CurrentBuild", RegString("19045"));
    RegSetValue(version, "CurrentMajorVersionNumber", RegDword(10));
    RegSetValue(version, "CurrentMinorVersionNumber", RegDword(0));

    RegCreateKey(kNetClassKey);
    // The empty name is the key's default value, exported as "@=".
    RegSetValue(kNetClassKey, "", RegString("Network adapters"));
    RegSetValue(kNetClassKey, "Class", RegString("Net"));
    RegCreateKey(std::string(kNetClassKey) + "\\Properties");
    // Number 0000 is written by hand here, and the miniports below start at 0003, which leaves
    // 0001 and 0002 for the two adapters added in between.
    const std::string debugKey = std::string(kNetClassKey) + "\\0000";
    RegCreateKey(debugKey);
    RegSetValue(debugKey, "DriverDesc", RegString("Microsoft Kernel Debug Network Adapter"));
    RegSetValue(debugKey, "NetCfgInstanceId", RegString("{2A1B9D44-0C3E-4F57-9E21-7B6C5D4E3F10}"));

    Adapter ethernet;
    ethernet.name = "Ethernet";
    ethernet.product = "Intel(R) Ethernet Connection I219-V";
    // ListConnections prints status as it stands, while the metric decides the line's tag: 25 lies
    // within 0 to 499, so this adapter is listed as [INTCON].
    ethernet.status = 2;
    ethernet.metric = 25;
    ethernet.internet = true;
    ethernet.index = 1;
    ethernet.interfaceIndex = 7;
    ethernet.guid = "{7D2C4A19-3B8E-4F61-A5D0-2E9C1B7F4A83}";
    ethernet.address = "192.168.1.23";
    ethernet.mac = "54-e1-ad-3f-12-9a";
    ethernet.gateway = "192.168.1.1";
    AddAdapter(ethernet);
    // The entry repeats the adapter's name and its gateway address, so a change to either above
    // has to be made here too.
    AddArpEntry({"Ethernet", "192.168.1.1", "a4-2b-b0-c1-d2-e3"});

    Adapter wifi;
    wifi.name = "Wi-Fi";
    // Read back from the fact so that the adapter and the reported driver carry the same name.
    wifi.product = Fact("wifi.driver");
    wifi.status = 7;
    // A negative metric makes ListConnections tag the adapter [NETCON] and print -1.
    wifi.metric = -1;
    wifi.index = 2;
    wifi.interfaceIndex = 11;
    wifi.guid = "{C4E81F27-9A3D-4B52-8E6F-1D0A7C3B5E94}";
    wifi.mac = "5c-51-4f-3a-8e-21";
    AddAdapter(wifi);

    // WAN miniports fill the class numbers in between, so the hosted adapter lands in 0012.
    const char* miniports[] = {"WAN Miniport (SSTP)", "WAN Miniport (IKEv2)",          "WAN Miniport (L2TP)",
                               "WAN Miniport (PPTP)", "WAN Miniport (PPPOE)",          "WAN Miniport (IP)",
                               "WAN Miniport (IPv6)", "WAN Miniport (Network Monitor)"};
    // Eight names counted from 3 fill 0003 to 0010, leaving 0011 and 0012 for the two adapters
    // added after the loop. Adding or removing a name, or moving the loop, shifts the hosted
    // adapter's number.
    int number = 3;
    for (const char* miniport : miniports) {
        char subkey[16];
        std::snprintf(subkey, sizeof subkey, "%04d", number++);
        const std::string key = std::string(kNetClassKey) + "\\" + subkey;
        RegCreateKey(key);
        RegSetValue(key, "DriverDesc", RegString(miniport));
        RegSetValue(key, "NetCfgInstanceId", RegString(NewGuid()));
    }

    Adapter vbox;
    vbox.name = "VirtualBox Host-Only Network";
    vbox.product = "VirtualBox Host-Only Ethernet Adapter";
    vbox.status = 2;
    // With a metric of 25 this adapter also counts as usable in ListConnections, although internet
    // is set only on the Ethernet one.
    vbox.metric = 25;
    vbox.index = 14;
    vbox.interfaceIndex = 17;
    vbox.guid = "{3F9B7E52-6A1C-4D08-B3E7-9C2D5A8F1E60}";
    vbox.address = "192.168.56.1";
    vbox.mac = "0a-00-27-00-00-11";
    AddAdapter(vbox);

    Adapter hosted;
    hosted.name = "Local Area Connection* 12";
    // This product name is what makes ListConnections leave the adapter out of conn.txt.
    hosted.product = kHostedAdapterProduct;
    hosted.status = 7;
    hosted.metric = -1;
    hosted.index = 17;
    hosted.interfaceIndex = 26;
    hosted.guid = "{8F3A2C61-5B7D-4E19-A2C4-6D1E9B0F7A35}";
    // Differs from the Wi-Fi address only in the first byte, 5e instead of 5c, which sets the bit
    // for a locally administered address.
    hosted.mac = "5e-51-4f-3a-8e-21";
    AddAdapter(hosted);

    RegCreateKey(kSharedAccessKey);
    // The third numbers differ on purpose, 137 here and 173 in the next value, and are easily
    // mixed up.
    RegSetValue(kSharedAccessKey, "ScopeAddress", RegString("192.168.137.1"));
    RegSetValue(kSharedAccessKey, "StandaloneDhcpAddress", RegString("192.168.173.1"));

    AddProfile(*this, "{5B1E8C47-2D9A-4F36-8B70-E14C3A9D6F28}", "HomeNet-5G", 71, 1);
    AddProfile(*this, "{A9D34F12-7E6B-4C85-9F01-3B2E8D7C4A56}", "CoffeeShop Guest", 71, 0);
    AddProfile(*this, "{E2C7B590-48F1-4A3D-86B2-5D9F0E1A7C34}", "Network", 6, 1);

    RegCreateKey(kRunKey);
    // The type is kRegExpandSz because the text holds %windir% unexpanded. Being no kRegSz value,
    // it is exported as hex and not as a quoted string.
    RegSetValue(kRunKey, "SecurityHealth",
                RegString("%windir%\\system32\\SecurityHealthSystray.exe", kRegExpandSz));
    // These last two keys get no values here; creating them just makes them exist.
    RegCreateKey("SOFTWARE\\Classes");
    RegCreateKey("SYSTEM\\CurrentControlSet\\Services\\Wlansvc");
}

}  // namespace skyvane::simhost
