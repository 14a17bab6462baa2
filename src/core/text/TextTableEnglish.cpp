// English texts: the reference wording that every other row translates.
#include "core/text/TextRows.h"

namespace skyvane::text_rows {
namespace {

// nullptr: composed from product values in FillRow. Long texts are split into adjacent literals.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
const wchar_t* const kEnglish[kEntryCount] = {
    /*   0 */ nullptr,  // product title
    /*   1 */ L"Configuration",
    /*   2 */ L"Connected clients",
    /*   3 */ L"Settings",
    /*   4 */ L"About",
    /*   5 */ L"",
    /*   6 */ L"",
    /*   7 */ L"WiFi name (SSID)",
    /*   8 */ L"Password",
    /*   9 */ L"Internet source",
    /*  10 */ L"Remember filled information",
    /*  11 */ L"Start saved Wi-Fi with program",
    /*  12 */ L"View password",
    /*  13 */ L"Hide password",
    /*  14 */ L"Start Wi-Fi",
    /*  15 */ L"Stop Wi-Fi",
    /*  16 */ L"At least 8 characters",
    /*  17 */ L"Without Internet access (Ad-hoc)",
    /*  18 */ L"Best internet connection",
    /*  19 */ L"Password must have at least 8 characters",
    /*  20 */ L"Password cannot contain more than 30 characters",
    /*  21 */ L"Password cannot contain special characters like , <, >, //",
    /*  22 */ L"Wi-Fi name must contain at least 1 character",
    /*  23 */ L"Wi-Fi name cannot contain more than 30 characters",
    /*  24 */ L"Wi-Fi name can only have the following special characters: -_.",
    /*  25 */ L"Refresh connections list",
    /*  26 */ L"You must choose an option or network from connections list",
    /*  27 */ L"Refresh",
    /*  28 */ L"Clients:",
    /*  29 */ L"",
    /*  30 */ L"",
    /*  31 */ L"Language:",
    /*  32 */ L"Run on Windows Startup",
    /*  33 */ L"Reset Wi-Fi settings",
    /*  34 */ L"IP Configuration",
    /*  35 */ L"Self assigning IP address for WiFi hotspot",
    /*  36 */ L"English",
    /*  37 */ L"Romanian",
    /*  38 */ L"French",
    /*  39 */ L"Polish",
    /*  40 */ L"Vietnamese",
    /*  41 */ L"Application is ready to manage WiFi Hotspots",
    /*  42 */ L"Wireless adapter doesn't support hosted networks",
    /*  43 */ L"There is no internet connection",
    /*  44 */ L"Unknown error",
    /*  45 */ L"Unable to connect to update center",
    /*  46 */ L"At least 8 characters",
    /*  47 */ L"Automatically check for updates",
    /*  48 */ L"* Use ",
    /*  49 */ L" as IPv4 address - computer restart is recommended",
    /*  50 */ L" is available: ",
    /*  51 */ nullptr,  // About page, first half
    /*  52 */ L"<br/></font>",
    /*  53 */ L"Creating virtual hotspot",
    /*  54 */ L"Applying Internet Connection Sharing",
    /*  55 */ L"Activating Wi-Fi",
    /*  56 */ L"A hotspot is currently running on this computer",
    /*  57 */ L"Validating hotspot's configuration",
    /*  58 */ L"Disable previously shared internet connection",
    /*  59 */ L"Application is ready to activate Virtual Hotspots",
    /*  60 */ L"Error",
    /*  61 */ L"Information",
    /*  62 */ L"Hotspot couldn't be started",
    /*  63 */ L"Hotspot couldn't be created",
    /*  64 */ L"Hotspot couldn't be started",
    /*  65 */ L"Wlan configuration has been reseted",
    /*  66 */ L"Wlan configuration could not be reseted",
    /*  67 */ L"Internet connection sharing cannot be reseted",
    /*  68 */ L"Local Wlan IP was not reseted",
    /*  69 */ L"The application require administrator rights",
    /*  70 */ L"Checking wireless configuration",
    /*  71 */ L"Max. clients",
    /*  72 */ L"No Hotspot is active",
    /*  73 */ L" is active",
    /*  74 */ L"Details",
    /*  75 */ L"Hotspot details",
    /*  76 */ L"SSID name: ",
    /*  77 */ L"Max. number of clients: ",
    /*  78 */ L"Authentication: ",
    /*  79 */ L"Cipher: ",
    /*  80 */ L"BSSID: ",
    /*  81 */ L"Channel: ",
    /*  82 */ L"User security key: ",
    /*  83 */ L"System security key: ",
    /*  84 */ L"Close",
    /*  85 */ L"Minimize to Tray at exit if a hotspot is active",
    /*  86 */ L"Shared connection: ",
    /*  87 */ L"No connection is shared with Hotspot.",
    /*  88 */ L"A reset has already been done",
    /*  89 */ L"Message",
    /*  90 */ L"Error",
    /*  91 */ L"There is a new version available. Do you want to download it?",
    /*  92 */ L"Update confirmation",
    /*  93 */ L"Update Center cannot be accessed",
    /*  94 */ L"Failed to open destination web page",
    /*  95 */ L"Authenticating...",
    /*  96 */ L"Don't show this message any more",
    /*  97 */ L"YES",
    /*  98 */ L"NO",
    /*  99 */ L"Wi-Fi settings cannot be reseted while a hotspot is active",
    /* 100 */ nullptr,  // About page, second half
    /* 101 */ L"Starting Wireless AutoConfig Service",
    /* 102 */ L"No wireless adapter is installed or the adapter is disabled",
    /* 103 */ L"Wireless AutoConfig Service cannot be started",
    /* 104 */ nullptr,  // built around the product title
    /* 105 */ L"Version ",
    /* 106 */ L"* There is no activated Hotspot ",
    /* 107 */ L"Application",
    /* 108 */ L"General",
    /* 109 */ L"Automatically refresh the list with connected clients",
    /* 110 */
    L"IP configuration cannot be changed while a hotspot is active. Stop the activated hotspot and "
    L"then try again.",
    /* 111 */ L"IPs:",
    /* 112 */ nullptr,  // program page in this language
    /* 113 */ L"The internet sharing could not be applied. The running hotspot is ad hoc.",
    /* 114 */ L"details",
    /* 115 */
    L"This setting will establish the IP address used to create connections at hotspot. Select this "
    L"option only if the created hotspot cannot accept connections or distribute Internet access.\n\n "
    L"Are you sure you want to apply this action?",
    /* 116 */ L"To apply this option the running hotspot must be first stopped!",
    /* 117 */ L"Show application",
    /* 118 */ L"Device",
    /* 119 */ L"Minimize »",
    /* 120 */ L"Generate a strong password",
    /* 121 */ L"Create and manage virtual Wi-Fi hotspots",
    /* 122 */ L"Minimized to System Tray",
    /* 123 */ nullptr,  // product title + notice
    /* 124 */ L"Unknown",
    /* 125 */ L"",
    /* 126 */ L"",
    /* 127 */ L"",
    /* 128 */ L"",
    /* 129 */ L"",
    /* 130 */ L"Spanish",
    /* 131 */ L"",
    /* 132 */ L"",
    /* 133 */ L"",
    /* 134 */ L"",
    /* 135 */ L"",
    /* 136 */ L"",
    /* 137 */ L"",
    /* 138 */ L"",
    /* 139 */ L"",
    /* 140 */ L"",
    /* 141 */ L"Restart hotspot at unexpected stop",
    /* 142 */ L"The connection name contains characters sharing cannot use",
    /* 143 */ L"",
    /* 144 */ L"",
    /* 145 */ L"",
    /* 146 */ L"",
    /* 147 */ L"",
    /* 148 */ L"",
    /* 149 */ L"",
};
// NOLINTEND(bugprone-suspicious-missing-comma)

const ComposedWords kEnglishWords = {
    /* languageFolder */ L"en",
    /* aboutTitle */ L"About",
    /* detailsHeading */ L"Application details",
    /* colon */ L":",
    /* versionLabel */ L"Version: ",
    /* licenceLabel */ L"Licence: ",
    /* languagesLine */ L"Languages: English, Romanian, French, Polish, Vietnamese, Spanish",
    /* compatibilityLine */ L"Compatibility: Windows Vista, 7, 8, 8.1, 10",
    /* developerLabel */ L"Developer: ",
    /* officialPage */ L" official page",
    /* mailLabel */ L"E-mail: ",
    /* donation */ L"Make a donation",
    /* donationNote */ L" (new versions will be released faster)",
    /* descriptionHeading */ L"Description",
    /* titleLead */ L"",
    /* description */
    L" enables facilities to create Wi-Fi networks using only the computer's Wireless adapter, thus "
    L"eliminating the need to use a router. The resulting network can be either local (Ad-hoc), "
    L"intended to ensure a connection between multiple computers (eg to transfer data from one "
    L"computer to another) or a network that share an internet connection with all connected devices .",
    /* mainUse */
    L"The main use case is that in which from a computer with a wireless adapter, connected to the "
    L"internet - via LAN, using a network cable, or via USB, using a USB modem - it is aimed to be "
    L"created a Wi-Fi network (HotSpot) that distributes internet access to all computers, smartphones "
    L"and tablets that will connect to the network.",
    /* readMore */ L"Read more",
    /* resourceStateBefore */
    L"One of system's resource is not in the correct state to allow the activation of a ",
    /* resourceStateAfter */
    L" network. Check if Microsoft Hosted Network Virtual Adapter is enabled in Device Manager. "
    L"\n\nInternal error: The group or resource is not in the correct state to perform the requested "
    L"operation.",
    /* minimizedNotice */ L" was minimized to System Tray due to the activated hotspot.",
};

}  // namespace

// Supplies the texts of row 0. The table lists entries 0 to 149; array slots without an
// initialiser are null, so FillRow makes 150 to 199 empty. Position alone gives a text its number,
// as the numbers in the comments are not checked: a comma lost after entry 110 would join it to
// entry 111 and move each later text down by one without a compile error. Entries 36 to 40 and
// then 130 name the languages in the order of the row indexes, so the item at index 5, "Spanish",
// matches kSpanish. The empty entry 131 ends that list.
void FillEnglishRow(TextRow& row, const ProductTexts& product) {
    // Pieces are joined without separators, so their spaces count: resourceStateBefore ends in "of
    // a " and resourceStateAfter begins with " network", which gives "of a X network" for a title
    // X. The initialisers of kEnglishWords match ComposedWords by position, and as the members
    // share one type, two swapped lines still compile and swap their texts on screen. None may be
    // null, because each one is converted to or appended to a std::wstring. The languages are
    // spelled out in languagesLine as well as in the name entries, so a further language has to be
    // added in both places.
    FillRow(row, kEnglish, kEnglishWords, product);
}

}  // namespace skyvane::text_rows
