// Polish texts (polski).
#include "core/text/TextRows.h"

namespace skyvane::text_rows {
namespace {

// nullptr: composed from product values in FillRow. Long texts are split into adjacent literals.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
const wchar_t* const kPolish[kEntryCount] = {
    /*   0 */ nullptr,  // product title
    /*   1 */ L"Konfiguracja",
    /*   2 */ L"Podłączeni klienci",
    /*   3 */ L"Ustawienia",
    /*   4 */ L"O programie",
    /*   5 */ L"",
    /*   6 */ L"",
    /*   7 */ L"Nazwa WiFi (SSID)",
    /*   8 */ L"Hasło",
    /*   9 */ L"Źródło internetu",
    /*  10 */ L"Zapamiętaj wprowadzone dane",
    /*  11 */ L"Uruchamiaj zapisane Wi-Fi razem z programem",
    /*  12 */ L"Pokaż hasło",
    /*  13 */ L"Ukryj hasło",
    /*  14 */ L"Uruchom Wi-Fi",
    /*  15 */ L"Zatrzymaj Wi-Fi",
    /*  16 */ L"Co najmniej 8 znaków",
    /*  17 */ L"Bez dostępu do internetu (Ad-hoc)",
    /*  18 */ L"Najlepsze połączenie internetowe",
    /*  19 */ L"Hasło musi mieć co najmniej 8 znaków",
    /*  20 */ L"Hasło nie może mieć więcej niż 30 znaków",
    /*  21 */ L"Hasło nie może zawierać znaków specjalnych, takich jak , <, >, //",
    /*  22 */ L"Nazwa Wi-Fi musi zawierać co najmniej 1 znak",
    /*  23 */ L"Nazwa Wi-Fi nie może mieć więcej niż 30 znaków",
    /*  24 */ L"Nazwa Wi-Fi może zawierać tylko te znaki specjalne: -_.",
    /*  25 */ L"Odśwież listę połączeń",
    /*  26 */ L"Musisz wybrać opcję lub sieć z listy połączeń",
    /*  27 */ L"Odśwież",
    /*  28 */ L"Klienci:",
    /*  29 */ L"",
    /*  30 */ L"",
    /*  31 */ L"Język:",
    /*  32 */ L"Uruchamiaj przy starcie systemu Windows",
    /*  33 */ L"Resetuj ustawienia Wi-Fi",
    /*  34 */ L"Konfiguracja IP",
    /*  35 */ L"Samodzielne przypisanie adresu IP dla hotspotu WiFi",
    /*  36 */ L"Angielski",
    /*  37 */ L"Rumuński",
    /*  38 */ L"Francuski",
    /*  39 */ L"Polski",
    /*  40 */ L"Wietnamski",
    /*  41 */ L"Aplikacja jest gotowa do zarządzania hotspotami WiFi",
    /*  42 */ L"Karta sieci bezprzewodowej nie obsługuje sieci hostowanych",
    /*  43 */ L"Brak połączenia z internetem",
    /*  44 */ L"Nieznany błąd",
    /*  45 */ L"Nie można połączyć się z centrum aktualizacji",
    /*  46 */ L"Co najmniej 8 znaków",
    /*  47 */ L"Automatycznie sprawdzaj aktualizacje",
    /*  48 */ L"* Użyj ",
    /*  49 */ L" jako adresu IPv4 - zalecane jest ponowne uruchomienie komputera",
    /*  50 */ L" jest dostępna: ",
    /*  51 */ nullptr,  // About page, first half
    /*  52 */ L"<br/></font>",
    /*  53 */ L"Tworzenie wirtualnego hotspota",
    /*  54 */ L"Włączanie udostępniania połączenia internetowego",
    /*  55 */ L"Aktywowanie Wi-Fi",
    /*  56 */ L"Na tym komputerze działa obecnie hotspot",
    /*  57 */ L"Sprawdzanie konfiguracji hotspota",
    /*  58 */ L"Wyłączanie wcześniej udostępnionego połączenia internetowego",
    /*  59 */ L"Aplikacja jest gotowa do uruchamiania wirtualnych hotspotów",
    /*  60 */ L"Błąd",
    /*  61 */ L"Informacja",
    /*  62 */ L"Nie udało się uruchomić hotspota",
    /*  63 */ L"Nie udało się utworzyć hotspota",
    /*  64 */ L"Nie udało się uruchomić hotspota",
    /*  65 */ L"Konfiguracja WLAN została zresetowana",
    /*  66 */ L"Nie udało się zresetować konfiguracji WLAN",
    /*  67 */ L"Nie można zresetować udostępniania połączenia internetowego",
    /*  68 */ L"Lokalny adres IP WLAN nie został zresetowany",
    /*  69 */ L"Aplikacja wymaga uprawnień administratora",
    /*  70 */ L"Sprawdzanie konfiguracji sieci bezprzewodowej",
    /*  71 */ L"Maks. klientów",
    /*  72 */ L"Brak aktywnego Hotspota",
    /*  73 */ L" jest aktywny",
    /*  74 */ L"Szczegóły",
    /*  75 */ L"Szczegóły hotspota",
    /*  76 */ L"Nazwa SSID: ",
    /*  77 */ L"Maks. liczba klientów: ",
    /*  78 */ L"Uwierzytelnianie: ",
    /*  79 */ L"Szyfrowanie: ",
    /*  80 */ L"BSSID: ",
    /*  81 */ L"Kanał: ",
    /*  82 */ L"Klucz zabezpieczeń użytkownika: ",
    /*  83 */ L"Systemowy klucz zabezpieczeń: ",
    /*  84 */ L"Zamknij",
    /*  85 */ L"Minimalizuj do zasobnika przy wyjściu, gdy hotspot jest aktywny",
    /*  86 */ L"Udostępnione połączenie: ",
    /*  87 */ L"Żadne połączenie nie jest udostępniane hotspotowi.",
    /*  88 */ L"Reset został już wykonany",
    /*  89 */ L"Komunikat",
    /*  90 */ L"Błąd",
    /*  91 */ L"Dostępna jest nowa wersja. Czy chcesz ją pobrać?",
    /*  92 */ L"Potwierdzenie aktualizacji",
    /*  93 */ L"Brak dostępu do centrum aktualizacji",
    /*  94 */ L"Nie udało się otworzyć strony docelowej",
    /*  95 */ L"Uwierzytelnianie...",
    /*  96 */ L"Nie pokazuj ponownie",
    /*  97 */ L"TAK",
    /*  98 */ L"NIE",
    /*  99 */ L"Nie można zresetować ustawień Wi-Fi, gdy hotspot jest aktywny",
    /* 100 */ nullptr,  // About page, second half
    /* 101 */ L"Uruchamianie usługi Wireless AutoConfig",
    /* 102 */ L"Brak zainstalowanej karty sieci bezprzewodowej lub karta jest wyłączona",
    /* 103 */ L"Nie można uruchomić usługi Wireless AutoConfig",
    /* 104 */ nullptr,  // built around the product title
    /* 105 */ L"Wersja ",
    /* 106 */ L"* Brak aktywnego hotspota ",
    /* 107 */ L"Aplikacja",
    /* 108 */ L"Ogólne",
    /* 109 */ L"Automatycznie odświeżaj listę podłączonych klientów",
    /* 110 */
    L"Nie można zmienić konfiguracji IP, gdy hotspot jest aktywny. Zatrzymaj aktywny hotspot i spróbuj "
    L"ponownie.",
    /* 111 */ L"Adresy IP:",
    /* 112 */ nullptr,  // program page in this language
    /* 113 */
    L"Nie udało się zastosować udostępniania internetu. Uruchomiony hotspot działa w trybie ad hoc.",
    /* 114 */ L"Szczegóły",
    /* 115 */
    L"To ustawienie określi adres IP używany do połączeń z hotspotem. Wybierz tę opcję tylko wtedy, "
    L"gdy utworzony hotspot nie przyjmuje połączeń lub nie udostępnia internetu.\n\n Czy na pewno chcesz "
    L"wykonać tę czynność?",
    /* 116 */ L"Aby zastosować tę opcję, najpierw zatrzymaj uruchomiony hotspot!",
    /* 117 */ L"Pokaż aplikacja",
    /* 118 */ L"Urządzenie",
    /* 119 */ L"Minimalizuj »",
    /* 120 */ L"Wygeneruj silne hasło",
    /* 121 */ L"Twórz wirtualne hotspoty Wi-Fi i zarządzaj nimi",
    /* 122 */ L"Minimalizowanie do zasobnika systemowego",
    /* 123 */ nullptr,  // product title + notice
    /* 124 */ L"Nieznane",
    /* 125 */ L"",
    /* 126 */ L"",
    /* 127 */ L"",
    /* 128 */ L"",
    /* 129 */ L"",
    /* 130 */ L"Hiszpański",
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
    /* 141 */ L"Uruchamiaj ponownie hotspot po nieoczekiwanym zatrzymaniu",
    /* 142 */ L"Nazwa połączenia zawiera znaki niedozwolone przy udostępnianiu",
    /* 143 */ L"",
    /* 144 */ L"",
    /* 145 */ L"",
    /* 146 */ L"",
    /* 147 */ L"",
    /* 148 */ L"",
    /* 149 */ L"",
};
// NOLINTEND(bugprone-suspicious-missing-comma)

const ComposedWords kPolishWords = {
    /* languageFolder */ L"pl",
    /* aboutTitle */ L"O programie",
    /* detailsHeading */ L"Szczegóły aplikacji",
    /* colon */ L":",
    /* versionLabel */ L"Wersja: ",
    /* licenceLabel */ L"Licencja: ",
    /* languagesLine */ L"Języki: angielski, rumuński, francuski, polski, wietnamski, hiszpański",
    /* compatibilityLine */ L"Zgodność: Windows Vista, 7, 8, 8.1, 10",
    /* developerLabel */ L"Twórca: ",
    /* officialPage */ L" oficjalna strona",
    /* mailLabel */ L"E-mail: ",
    /* donation */ L"Przekaż darowiznę",
    /* donationNote */ L" (nowe wersje będą wydawane szybciej)",
    /* descriptionHeading */ L"Opis",
    /* titleLead */ L"",
    /* description */
    L" umożliwia tworzenie sieci Wi-Fi przy użyciu wyłącznie karty sieci bezprzewodowej komputera, "
    L"dzięki czemu router nie jest potrzebny. Utworzona sieć może być siecią lokalną (Ad-hoc), służącą "
    L"do połączenia kilku komputerów (np. w celu przesłania danych z jednego komputera na drugi), albo "
    L"siecią, która udostępnia połączenie internetowe wszystkim podłączonym urządzeniom.",
    /* mainUse */
    L"Główne zastosowanie to utworzenie na komputerze z kartą sieci bezprzewodowej, podłączonym do "
    L"internetu - przez LAN, kablem sieciowym, lub przez USB, modemem USB - sieci Wi-Fi (HotSpot), "
    L"która udostępnia internet wszystkim komputerom, smartfonom i tabletom, które się z nią połączą.",
    /* readMore */ L"Dowiedz się więcej",
    /* resourceStateBefore */
    L"Jeden z zasobów systemu nie jest we właściwym stanie, aby umożliwić aktywację sieci ",
    /* resourceStateAfter */
    L". Sprawdź, czy karta Microsoft Hosted Network Virtual Adapter jest włączona w Menedżerze "
    L"urządzeń. \n\nBłąd wewnętrzny: Grupa lub zasób nie jest w stanie umożliwiającym wykonanie żądanej "
    L"operacji.",
    /* minimizedNotice */ L" został zminimalizowany do zasobnika systemowego, ponieważ hotspot jest aktywny.",
};

}  // namespace

// Fills the caller's row with Polish by pairing the two constant tables above with the product
// values and leaving the assembly to FillRow. Both tables sit in the unnamed namespace, so other
// source files reach them through this function and not by name. A text in kPolish is identified
// by its position alone; the numbers in the comments are not checked by the compiler. If the comma
// after entry 1 were lost, entry 1 would become "KonfiguracjaPodłączeni klienci", "Ustawienia"
// would move from 3 to 2, and the file would still compile, because a shorter initializer list is
// legal.
void FillPolishRow(TextRow& row, const ProductTexts& product) {
    // The table and the words must belong to the same language: the Spanish and Romanian ones have
    // the same types, so a mixed pair would compile and give a row in two languages. kPolish lists
    // entries 0 to 149, while kEntryCount is at least 200, since the Spanish table lists up to 199
    // with the same bound; the elements not listed here are null pointers, not empty strings.
    // Repeated texts, such as 62 and 64 or 16 and 46, are separate entries, and removing one would
    // shift every later text down by one index.
    FillRow(row, kPolish, kPolishWords, product);
}

}  // namespace skyvane::text_rows
