// French texts (français): a no-break space precedes ":", "?" and "!", as French typography wants.
#include "core/text/TextRows.h"

namespace skyvane::text_rows {
namespace {

// nullptr: composed from product values in FillRow. Long texts are split into adjacent literals.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
const wchar_t* const kFrench[kEntryCount] = {
    /*   0 */ nullptr,  // product title
    /*   1 */ L"Configuration",
    /*   2 */ L"Clients connectés",
    /*   3 */ L"Paramètres",
    /*   4 */ L"A propos de",
    /*   5 */ L"",
    /*   6 */ L"",
    /*   7 */ L"Nom WiFi (SSID)",
    /*   8 */ L"Mot de passe",
    /*   9 */ L"Source Internet",
    /*  10 */ L"Mémoriser les informations saisies",
    /*  11 */ L"Démarrer le Wi-Fi enregistré avec le programme",
    /*  12 */ L"Afficher le mot de passe",
    /*  13 */ L"Masquer le mot de passe",
    /*  14 */ L"Démarrer Wi-Fi",
    /*  15 */ L"Arrêter Wi-Fi",
    /*  16 */ L"Au moins 8 caractères",
    /*  17 */ L"Sans accès Internet (Ad-hoc)",
    /*  18 */ L"Meilleure connexion Internet",
    /*  19 */ L"Le mot de passe doit contenir au moins 8 caractères",
    /*  20 */ L"Le mot de passe ne peut pas dépasser 30 caractères",
    /*  21 */ L"Le mot de passe ne peut pas contenir de caractères spéciaux comme , <, >, //",
    /*  22 */ L"Le nom du Wi-Fi doit contenir au moins 1 caractère",
    /*  23 */ L"Le nom du Wi-Fi ne peut pas dépasser 30 caractères",
    /*  24 */ L"Le nom du Wi-Fi ne peut contenir que ces caractères spéciaux\u00A0: -_.",
    /*  25 */ L"Actualiser la liste des connexions",
    /*  26 */ L"Vous devez choisir une option ou un réseau dans la liste des connexions",
    /*  27 */ L"Actualiser",
    /*  28 */ L"Clients\u00A0:",
    /*  29 */ L"",
    /*  30 */ L"",
    /*  31 */ L"Langue\u00A0:",
    /*  32 */ L"Lancer au démarrage de Windows",
    /*  33 */ L"Réinitialiser le Wi-Fi",
    /*  34 */ L"Configuration IP",
    /*  35 */ L"Auto-attribution de l'adresse IP du hotspot WiFi",
    /*  36 */ L"Anglais",
    /*  37 */ L"Roumain",
    /*  38 */ L"Français",
    /*  39 */ L"Polonais",
    /*  40 */ L"Vietnamien",
    /*  41 */ L"L'application est prête à gérer les hotspots WiFi",
    /*  42 */ L"L'adaptateur sans fil ne prend pas en charge les réseaux hébergés",
    /*  43 */ L"Aucune connexion Internet",
    /*  44 */ L"Erreur inconnue",
    /*  45 */ L"Impossible de se connecter au centre de mise à jour",
    /*  46 */ L"Au moins 8 caractères",
    /*  47 */ L"Rechercher automatiquement les mises à jour",
    /*  48 */ L"* Utiliser ",
    /*  49 */ L" comme adresse IPv4 - le redémarrage de l'ordinateur est recommandé",
    /*  50 */ L" est disponible\u00A0: ",
    /*  51 */ nullptr,  // About page, first half
    /*  52 */ L"<br/></font>",
    /*  53 */ L"Création du hotspot virtuel",
    /*  54 */ L"Application du partage de connexion Internet",
    /*  55 */ L"Activation du Wi-Fi",
    /*  56 */ L"Un hotspot est actuellement actif sur cet ordinateur",
    /*  57 */ L"Validation de la configuration du hotspot",
    /*  58 */ L"Désactivation de la connexion Internet partagée précédemment",
    /*  59 */ L"L'application est prête à activer des hotspots virtuels",
    /*  60 */ L"Erreur",
    /*  61 */ L"Information",
    /*  62 */ L"Le hotspot n'a pas pu être démarré",
    /*  63 */ L"Le hotspot n'a pas pu être créé",
    /*  64 */ L"Le hotspot n'a pas pu être démarré",
    /*  65 */ L"La configuration WLAN a été réinitialisée",
    /*  66 */ L"La configuration WLAN n'a pas pu être réinitialisée",
    /*  67 */ L"Le partage de connexion Internet ne peut pas être réinitialisé",
    /*  68 */ L"L'adresse IP WLAN locale n'a pas été réinitialisée",
    /*  69 */ L"L'application nécessite les droits d'administrateur",
    /*  70 */ L"Vérification de la configuration sans fil",
    /*  71 */ L"Clients max.",
    /*  72 */ L"Aucun Hotspot n'est actif",
    /*  73 */ L" est actif",
    /*  74 */ L"Détails",
    /*  75 */ L"Détails du hotspot",
    /*  76 */ L"Nom SSID\u00A0: ",
    /*  77 */ L"Nombre max. de clients\u00A0: ",
    /*  78 */ L"Authentification\u00A0: ",
    /*  79 */ L"Chiffrement\u00A0: ",
    /*  80 */ L"BSSID\u00A0: ",
    /*  81 */ L"Canal\u00A0: ",
    /*  82 */ L"Clé de sécurité utilisateur\u00A0: ",
    /*  83 */ L"Clé de sécurité système\u00A0: ",
    /*  84 */ L"Fermer",
    /*  85 */ L"Réduire dans la barre système en quittant si un hotspot est actif",
    /*  86 */ L"Connexion partagée\u00A0: ",
    /*  87 */ L"Aucune connexion n'est partagée avec le hotspot.",
    /*  88 */ L"Une réinitialisation a déjà été effectuée",
    /*  89 */ L"Message",
    /*  90 */ L"Erreur",
    /*  91 */ L"Une nouvelle version est disponible. Voulez-vous la télécharger\u00A0?",
    /*  92 */ L"Confirmation de mise à jour",
    /*  93 */ L"Le centre de mise à jour est inaccessible",
    /*  94 */ L"Impossible d'ouvrir la page web de destination",
    /*  95 */ L"Authentification...",
    /*  96 */ L"Ne plus afficher ce message",
    /*  97 */ L"OUI",
    /*  98 */ L"NON",
    /*  99 */ L"Les paramètres Wi-Fi ne peuvent pas être réinitialisés tant qu'un hotspot est actif",
    /* 100 */ nullptr,  // About page, second half
    /* 101 */ L"Démarrage du service Wireless AutoConfig",
    /* 102 */ L"Aucun adaptateur sans fil n'est installé ou l'adaptateur est désactivé",
    /* 103 */ L"Le service Wireless AutoConfig ne peut pas être démarré",
    /* 104 */ nullptr,  // built around the product title
    /* 105 */ L"La version ",
    /* 106 */ L"* Aucun hotspot n'est activé ",
    /* 107 */ L"Application",
    /* 108 */ L"Général",
    /* 109 */ L"Actualiser automatiquement la liste des clients connectés",
    /* 110 */
    L"La configuration IP ne peut pas être modifiée tant qu'un hotspot est actif. Arrêtez le hotspot "
    L"activé puis réessayez.",
    /* 111 */ L"Adresses IP\u00A0:",
    /* 112 */ nullptr,  // program page in this language
    /* 113 */ L"Le partage Internet n'a pas pu être appliqué. Le hotspot actif est en mode ad hoc.",
    /* 114 */ L"Détails",
    /* 115 */
    L"Ce paramètre fixe l'adresse IP utilisée pour les connexions au hotspot. Ne choisissez cette "
    L"option que si le hotspot créé n'accepte pas de connexions ou ne distribue pas l'accès "
    L"Internet.\n\n Voulez-vous vraiment appliquer cette action\u00A0?",
    /* 116 */ L"Pour appliquer cette option, arrêtez d'abord le hotspot en cours\u00A0!",
    /* 117 */ L"Montrer l'application",
    /* 118 */ L"Appareil",
    /* 119 */ L"Réduire »",
    /* 120 */ L"Générer un mot de passe fort",
    /* 121 */ L"Créez et gérez des hotspots Wi-Fi virtuels",
    /* 122 */ L"Minimisé à System Tray",
    /* 123 */ nullptr,  // product title + notice
    /* 124 */ L"Inconnu",
    /* 125 */ L"",
    /* 126 */ L"",
    /* 127 */ L"",
    /* 128 */ L"",
    /* 129 */ L"",
    /* 130 */ L"Espanol",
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
    /* 141 */ L"Redémarrer le hotspot en cas d'arrêt inattendu",
    /* 142 */ L"Le nom de la connexion a des caractères refusés par le partage",
    /* 143 */ L"",
    /* 144 */ L"",
    /* 145 */ L"",
    /* 146 */ L"",
    /* 147 */ L"",
    /* 148 */ L"",
    /* 149 */ L"",
};
// NOLINTEND(bugprone-suspicious-missing-comma)

const ComposedWords kFrenchWords = {
    /* languageFolder */ L"fr",
    /* aboutTitle */ L"À propos",
    /* detailsHeading */ L"Détails de l'application",
    /* colon */ L"\u00A0:",
    /* versionLabel */ L"Version\u00A0: ",
    /* licenceLabel */ L"Licence\u00A0: ",
    /* languagesLine */ L"Langues\u00A0: anglais, roumain, français, polonais, vietnamien, espagnol",
    /* compatibilityLine */ L"Compatibilité\u00A0: Windows Vista, 7, 8, 8.1, 10",
    /* developerLabel */ L"Développeur\u00A0: ",
    /* officialPage */ L" page officielle",
    /* mailLabel */ L"E-mail\u00A0: ",
    /* donation */ L"Faire un don",
    /* donationNote */ L" (les nouvelles versions sortiront plus vite)",
    /* descriptionHeading */ L"Description",
    /* titleLead */ L"",
    /* description */
    L" permet de créer des réseaux Wi-Fi avec le seul adaptateur sans fil de l'ordinateur, ce qui "
    L"évite d'avoir recours à un routeur. Le réseau obtenu peut être soit local (Ad-hoc), destiné à "
    L"relier plusieurs ordinateurs (par exemple pour transférer des données d'un ordinateur à un "
    L"autre), soit un réseau qui partage une connexion Internet avec tous les appareils connectés.",
    /* mainUse */
    L"L'usage principal est le suivant\u00A0: à partir d'un ordinateur équipé d'un adaptateur sans fil et "
    L"connecté à Internet - par LAN, avec un câble réseau, ou par USB, avec un modem USB - on crée un "
    L"réseau Wi-Fi (HotSpot) qui distribue l'accès Internet à tous les ordinateurs, smartphones et "
    L"tablettes qui s'y connecteront.",
    /* readMore */ L"En savoir plus",
    /* resourceStateBefore */
    L"Une des ressources du système n'est pas dans l'état requis pour permettre l'activation d'un "
    L"réseau ",
    /* resourceStateAfter */
    L". Vérifiez que Microsoft Hosted Network Virtual Adapter est activé dans le Gestionnaire de "
    L"périphériques. \n\nErreur interne\u00A0: le groupe ou la ressource n'est pas dans l'état correct pour "
    L"effectuer l'opération demandée.",
    /* minimizedNotice */ L" a été réduit dans la zone de notification car un hotspot est actif.",
};

}  // namespace

// Supplies the texts of row 2. An entry number has to carry the same message as in the English
// table, because a lookup changes only the row. Words meant for the About page hold the no-break
// space as a character; written as an HTML entity it would be escaped and appear as literal text.
// Entry 52 is markup rather than wording: it closes the font opened by entry 51 and so equals the
// English one. The labels in entries 28 and 31 stand beside controls placed at x 52 and 65 by the
// French row in LanguageLayout.cpp, so a longer label may need that row changed too.
void FillFrenchRow(TextRow& row, const ProductTexts& product) {
    // The seams differ from English because the noun comes before the title: resourceStateBefore
    // ends in "d'un réseau " and resourceStateAfter starts with a full stop, giving "d'un réseau
    // X. Vérifiez" for a title X. The colon word, with its no-break space, is added after both
    // About headings, so the headings carry none themselves. Labels followed by a value, such as
    // versionLabel, include their own colon and a trailing space. titleLead is empty since the
    // sentence opens with the title and goes on with " permet". The folder "fr" makes entry 112
    // end in "fr/", which the links of the About page use too.
    FillRow(row, kFrench, kFrenchWords, product);
}

}  // namespace skyvane::text_rows
