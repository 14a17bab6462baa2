// Romanian texts (limba română): ș and ț with comma below, as Romanian spelling requires.
#include "core/text/TextRows.h"

namespace skyvane::text_rows {
namespace {

// nullptr: composed from product values in FillRow. Long texts are split into adjacent literals.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
const wchar_t* const kRomanian[kEntryCount] = {
    /*   0 */ nullptr,  // product title
    /*   1 */ L"Configurare",
    /*   2 */ L"Clienți conectați",
    /*   3 */ L"Setări",
    /*   4 */ L"Despre",
    /*   5 */ L"",
    /*   6 */ L"",
    /*   7 */ L"Nume WiFi (SSID)",
    /*   8 */ L"Parolă",
    /*   9 */ L"Sursă de internet",
    /*  10 */ L"Reține informațiile completate",
    /*  11 */ L"Pornește Wi-Fi-ul salvat odată cu programul",
    /*  12 */ L"Afișează parola",
    /*  13 */ L"Ascunde parola",
    /*  14 */ L"Pornire Hotspot",
    /*  15 */ L"Oprire Hotspot",
    /*  16 */ L"Minimum 8 caractere",
    /*  17 */ L"Fără acces la internet (Ad-hoc)",
    /*  18 */ L"Cea mai bună conexiune la internet",
    /*  19 */ L"Parola trebuie să aibă cel puțin 8 caractere",
    /*  20 */ L"Parola nu poate avea mai mult de 30 de caractere",
    /*  21 */ L"Parola nu poate conține caractere speciale precum , <, >, //",
    /*  22 */ L"Numele Wi-Fi trebuie să conțină cel puțin 1 caracter",
    /*  23 */ L"Numele Wi-Fi nu poate avea mai mult de 30 de caractere",
    /*  24 */ L"Numele Wi-Fi poate conține doar următoarele caractere speciale: -_.",
    /*  25 */ L"Reîmprospătează lista conexiunilor",
    /*  26 */ L"Trebuie să alegeți o opțiune sau o rețea din lista conexiunilor",
    /*  27 */ L"Reîmprospătare",
    /*  28 */ L"Clienți:",
    /*  29 */ L"",
    /*  30 */ L"",
    /*  31 */ L"Limba:",
    /*  32 */ L"Pornește odată cu Windows",
    /*  33 */ L"Resetare setări Wi-Fi",
    /*  34 */ L"Configurare IP",
    /*  35 */ L"Autoatribuire adresă IP pentru hotspot-ul WiFi",
    /*  36 */ L"Engleză",
    /*  37 */ L"Română",
    /*  38 */ L"Franceză",
    /*  39 */ L"Poloneză",
    /*  40 */ L"Vietnameză",
    /*  41 */ L"Aplicația este pregătită să gestioneze hotspot-uri WiFi",
    /*  42 */ L"Adaptorul wireless nu suportă rețele găzduite",
    /*  43 */ L"Nu există conexiune la internet",
    /*  44 */ L"Eroare necunoscută",
    /*  45 */ L"Nu se poate face conexiunea la centrul de actualizări",
    /*  46 */ L"Minimum 8 caractere",
    /*  47 */ L"Verifică automat actualizările",
    /*  48 */ L"* Folosește ",
    /*  49 */ L" ca adresă IPv4 - se recomandă repornirea calculatorului",
    /*  50 */ L" este disponibilă: ",
    /*  51 */ nullptr,  // About page, first half
    /*  52 */ L"<br/></font>",
    /*  53 */ L"Se creează hotspot-ul virtual",
    /*  54 */ L"Se aplică partajarea conexiunii la internet",
    /*  55 */ L"Se activează Wi-Fi",
    /*  56 */ L"Un hotspot rulează în prezent pe acest calculator",
    /*  57 */ L"Se validează configurația hotspot-ului",
    /*  58 */ L"Se dezactivează conexiunea la internet partajată anterior",
    /*  59 */ L"Aplicația este pregătită să activeze hotspot-uri virtuale",
    /*  60 */ L"Eroare",
    /*  61 */ L"Informație",
    /*  62 */ L"Hotspot-ul nu a putut fi pornit",
    /*  63 */ L"Hotspot-ul nu a putut fi creat",
    /*  64 */ L"Hotspot-ul nu a putut fi pornit",
    /*  65 */ L"Configurația WLAN a fost resetată",
    /*  66 */ L"Configurația WLAN nu a putut fi resetată",
    /*  67 */ L"Partajarea conexiunii la internet nu poate fi resetată",
    /*  68 */ L"IP-ul local WLAN nu a fost resetat",
    /*  69 */ L"Aplicația necesită drepturi de administrator",
    /*  70 */ L"Se verifică configurația wireless",
    /*  71 */ L"Max. clienți",
    /*  72 */ L"Nu există niciun Hotspot activ",
    /*  73 */ L" este activ",
    /*  74 */ L"Detalii",
    /*  75 */ L"Detalii hotspot",
    /*  76 */ L"Nume SSID: ",
    /*  77 */ L"Nr. maxim de clienți: ",
    /*  78 */ L"Autentificare: ",
    /*  79 */ L"Criptare: ",
    /*  80 */ L"BSSID: ",
    /*  81 */ L"Canal: ",
    /*  82 */ L"Cheie de securitate utilizator: ",
    /*  83 */ L"Cheie de securitate sistem: ",
    /*  84 */ L"Închide",
    /*  85 */ L"Minimizează în System Tray la ieșire dacă un hotspot este activ",
    /*  86 */ L"Conexiune partajată: ",
    /*  87 */ L"Nicio conexiune nu este partajată cu hotspot-ul.",
    /*  88 */ L"Resetarea a fost deja efectuată",
    /*  89 */ L"Mesaj",
    /*  90 */ L"Eroare",
    /*  91 */ L"Este disponibilă o versiune nouă. Doriți să o descărcați?",
    /*  92 */ L"Confirmare actualizare",
    /*  93 */ L"Centrul de actualizări nu poate fi accesat",
    /*  94 */ L"Pagina web de destinație nu a putut fi deschisă",
    /*  95 */ L"Se autentifică...",
    /*  96 */ L"Nu mai afișa acest mesaj",
    /*  97 */ L"DA",
    /*  98 */ L"NU",
    /*  99 */ L"Setările Wi-Fi nu pot fi resetate cât timp un hotspot este activ",
    /* 100 */ nullptr,  // About page, second half
    /* 101 */ L"Se pornește serviciul Wireless AutoConfig",
    /* 102 */ L"Niciun adaptor wireless nu este instalat sau adaptorul este dezactivat",
    /* 103 */ L"Serviciul Wireless AutoConfig nu poate fi pornit",
    /* 104 */ nullptr,  // built around the product title
    /* 105 */ L"Versiunea ",
    /* 106 */ L"* Nu există niciun hotspot activat ",
    /* 107 */ L"Aplicație",
    /* 108 */ L"General",
    /* 109 */ L"Reîmprospătează automat lista clienților conectați",
    /* 110 */
    L"Configurația IP nu poate fi modificată cât timp un hotspot este activ. Opriți hotspot-ul activ "
    L"și încercați din nou.",
    /* 111 */ L"IP-uri:",
    /* 112 */ nullptr,  // program page in this language
    /* 113 */ L"Partajarea internetului nu a putut fi aplicată. Hotspot-ul pornit este ad hoc.",
    /* 114 */ L"Detalii",
    /* 115 */
    L"Această setare va stabili adresa IP folosită pentru conexiunile la hotspot. Alegeți această "
    L"opțiune doar dacă hotspot-ul creat nu acceptă conexiuni sau nu distribuie acces la internet.\n\n "
    L"Sigur doriți să aplicați această acțiune?",
    /* 116 */ L"Pentru a aplica această opțiune, hotspot-ul pornit trebuie mai întâi oprit!",
    /* 117 */ L"Arată aplicație",
    /* 118 */ L"Dispozitiv",
    /* 119 */ L"Minimizare »",
    /* 120 */ L"Generează o parolă puternică",
    /* 121 */ L"Creează și gestionează hotspot-uri Wi-Fi virtuale",
    /* 122 */ L"Minimizat în System Tray",
    /* 123 */ nullptr,  // product title + notice
    /* 124 */ L"Necunoscut",
    /* 125 */ L"",
    /* 126 */ L"",
    /* 127 */ L"",
    /* 128 */ L"",
    /* 129 */ L"",
    /* 130 */ L"Spaniolă",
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
    /* 141 */ L"Repornește hotspot-ul la o oprire neașteptată",
    /* 142 */ L"Numele conexiunii are caractere nepermise pentru partajare",
    /* 143 */ L"",
    /* 144 */ L"",
    /* 145 */ L"",
    /* 146 */ L"",
    /* 147 */ L"",
    /* 148 */ L"",
    /* 149 */ L"",
};
// NOLINTEND(bugprone-suspicious-missing-comma)

const ComposedWords kRomanianWords = {
    /* languageFolder */ L"ro",
    /* aboutTitle */ L"Despre",
    /* detailsHeading */ L"Detalii aplicație",
    /* colon */ L":",
    /* versionLabel */ L"Versiune: ",
    /* licenceLabel */ L"Licență: ",
    /* languagesLine */ L"Limbi: engleză, română, franceză, poloneză, vietnameză, spaniolă",
    /* compatibilityLine */ L"Compatibilitate: Windows Vista, 7, 8, 8.1, 10",
    /* developerLabel */ L"Dezvoltator: ",
    /* officialPage */ L" pagina oficială",
    /* mailLabel */ L"E-mail: ",
    /* donation */ L"Faceți o donație",
    /* donationNote */ L" (versiunile noi vor apărea mai repede)",
    /* descriptionHeading */ L"Descriere",
    /* titleLead */ L"Aplicația ",
    /* description */
    L" permite crearea de rețele Wi-Fi folosind doar adaptorul wireless al calculatorului, eliminând "
    L"astfel nevoia unui router. Rețeaua creată poate fi locală (Ad-hoc), pentru a conecta mai multe "
    L"calculatoare între ele (de exemplu, pentru a transfera date de pe un calculator pe altul), sau o "
    L"rețea care partajează o conexiune la internet cu toate dispozitivele conectate.",
    /* mainUse */
    L"Principalul caz de utilizare este cel în care, de pe un calculator cu adaptor wireless conectat "
    L"la internet - prin LAN, cu un cablu de rețea, sau prin USB, cu un modem USB - se creează o rețea "
    L"Wi-Fi (HotSpot) care distribuie accesul la internet tuturor calculatoarelor, telefoanelor "
    L"inteligente și tabletelor care se vor conecta la rețea.",
    /* readMore */ L"Află mai multe",
    /* resourceStateBefore */
    L"Una dintre resursele sistemului nu este în starea corectă pentru a permite activarea unei rețele "
    L"",
    /* resourceStateAfter */
    L". Verificați dacă Microsoft Hosted Network Virtual Adapter este activat în Manager dispozitive. "
    L"\n\nEroare internă: Grupul sau resursa nu este în starea corectă pentru a efectua operațiunea "
    L"solicitată.",
    /* minimizedNotice */ L" a fost minimizat în System Tray deoarece un hotspot este activ.",
};

}  // namespace

// Fills the caller's row with Romanian, taking fixed texts from kRomanian and sentence parts from
// kRomanianWords, while the product values arrive from the caller. That split keeps the product
// title out of the translations, so a changed title needs no edit here. The letters ș and ț are
// separate code points from the similar-looking ş and ţ with cedilla, so a text pasted with the
// cedilla forms would not match these in a search or comparison. The literals hold such letters
// directly, so the compiler must read the source in the encoding it was saved in.
void FillRomanianRow(TextRow& row, const ProductTexts& product) {
    // kRomanianWords is initialized by position and its entries are all wide strings, so two
    // swapped lines would compile and put a text in the wrong field; the order has to follow the
    // declaration of ComposedWords. Spaces at the edges of the parts are content. With a title X
    // between them, titleLead and description read "Aplicația X permite crearea de rețele Wi-Fi";
    // without the edge spaces the words would run together. Likewise, resourceStateAfter starts
    // with a full stop because it ends the sentence that resourceStateBefore leaves open. Entries
    // 150 and up are not listed in kRomanian and are therefore null.
    FillRow(row, kRomanian, kRomanianWords, product);
}

}  // namespace skyvane::text_rows
