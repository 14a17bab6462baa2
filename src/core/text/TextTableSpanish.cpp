// Spanish texts (español).
#include "core/text/TextRows.h"

namespace skyvane::text_rows {
namespace {

// nullptr: composed from product values in FillRow. Long texts are split into adjacent literals.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
const wchar_t* const kSpanish[kEntryCount] = {
    /*   0 */ nullptr,  // product title
    /*   1 */ L"Configuración",
    /*   2 */ L"Clientes conectados",
    /*   3 */ L"Ajustes",
    /*   4 */ L"Acerca de",
    /*   5 */ L"",
    /*   6 */ L"",
    /*   7 */ L"Nombre WiFi (SSID)",
    /*   8 */ L"Contraseña",
    /*   9 */ L"Fuente de Internet",
    /*  10 */ L"Recordar la información introducida",
    /*  11 */ L"Iniciar el Wi-Fi guardado con el programa",
    /*  12 */ L"Mostrar contraseña",
    /*  13 */ L"Ocultar contraseña",
    /*  14 */ L"Iniciar Wi-Fi",
    /*  15 */ L"Detener Wi-Fi",
    /*  16 */ L"Al menos 8 caracteres",
    /*  17 */ L"Sin acceso a Internet (Ad-hoc)",
    /*  18 */ L"Mejor conexión a Internet",
    /*  19 */ L"La contraseña debe tener al menos 8 caracteres",
    /*  20 */ L"La contraseña no puede tener más de 30 caracteres",
    /*  21 */ L"La contraseña no puede contener caracteres especiales como , <, >, //",
    /*  22 */ L"El nombre del Wi-Fi debe contener al menos 1 carácter",
    /*  23 */ L"El nombre del Wi-Fi no puede tener más de 30 caracteres",
    /*  24 */ L"El nombre del Wi-Fi solo puede tener estos caracteres especiales: -_.",
    /*  25 */ L"Actualizar la lista de conexiones",
    /*  26 */ L"Debe elegir una opción o una red de la lista de conexiones",
    /*  27 */ L"Actualizar",
    /*  28 */ L"Clientes:",
    /*  29 */ L"",
    /*  30 */ L"",
    /*  31 */ L"Idioma:",
    /*  32 */ L"Ejecutar al iniciar Windows",
    /*  33 */ L"Restablecer ajustes Wi-Fi",
    /*  34 */ L"Configuración IP",
    /*  35 */ L"Autoasignar la dirección IP del punto de acceso WiFi",
    /*  36 */ L"Inglés",
    /*  37 */ L"Rumano",
    /*  38 */ L"Francés",
    /*  39 */ L"Polaco",
    /*  40 */ L"Vietnamita",
    /*  41 */ L"La aplicación está lista para gestionar puntos de acceso WiFi",
    /*  42 */ L"El adaptador inalámbrico no admite redes hospedadas",
    /*  43 */ L"No hay conexión a Internet",
    /*  44 */ L"Error desconocido",
    /*  45 */ L"No se puede conectar con el centro de actualizaciones",
    /*  46 */ L"Al menos 8 caracteres",
    /*  47 */ L"Buscar actualizaciones automáticamente",
    /*  48 */ L"* Usar ",
    /*  49 */ L" como dirección IPv4 - se recomienda reiniciar el equipo",
    /*  50 */ L" está disponible: ",
    /*  51 */ nullptr,  // About page, first half
    /*  52 */ L"<br/></font>",
    /*  53 */ L"Creando el punto de acceso virtual",
    /*  54 */ L"Aplicando la conexión compartida a Internet",
    /*  55 */ L"Activando el Wi-Fi",
    /*  56 */ L"Hay un punto de acceso en funcionamiento en este equipo",
    /*  57 */ L"Validando la configuración del punto de acceso",
    /*  58 */ L"Desactivando la conexión a Internet compartida anteriormente",
    /*  59 */ L"La aplicación está lista para activar puntos de acceso virtuales",
    /*  60 */ L"Error",
    /*  61 */ L"Información",
    /*  62 */ L"No se pudo iniciar el punto de acceso",
    /*  63 */ L"No se pudo crear el punto de acceso",
    /*  64 */ L"No se pudo iniciar el punto de acceso",
    /*  65 */ L"La configuración WLAN se ha restablecido",
    /*  66 */ L"No se pudo restablecer la configuración WLAN",
    /*  67 */ L"No se puede restablecer la conexión compartida a Internet",
    /*  68 */ L"La IP local de WLAN no se restableció",
    /*  69 */ L"La aplicación requiere permisos de administrador",
    /*  70 */ L"Comprobando la configuración inalámbrica",
    /*  71 */ L"Máx. clientes",
    /*  72 */ L"No hay punto de acceso activo",
    /*  73 */ L" está activo",
    /*  74 */ L"Detalles",
    /*  75 */ L"Detalles del punto de acceso",
    /*  76 */ L"Nombre SSID: ",
    /*  77 */ L"Número máx. de clientes: ",
    /*  78 */ L"Autenticación: ",
    /*  79 */ L"Cifrado: ",
    /*  80 */ L"BSSID: ",
    /*  81 */ L"Canal: ",
    /*  82 */ L"Clave de seguridad de usuario: ",
    /*  83 */ L"Clave de seguridad del sistema: ",
    /*  84 */ L"Cerrar",
    /*  85 */ L"Minimizar a la bandeja al salir con el punto de acceso activo",
    /*  86 */ L"Conexión compartida: ",
    /*  87 */ L"No se comparte ninguna conexión con el punto de acceso.",
    /*  88 */ L"Ya se ha realizado un restablecimiento",
    /*  89 */ L"Mensaje",
    /*  90 */ L"Error",
    /*  91 */ L"Hay una nueva versión disponible. ¿Desea descargarla?",
    /*  92 */ L"Confirmación de actualización",
    /*  93 */ L"No se puede acceder al centro de actualizaciones",
    /*  94 */ L"No se pudo abrir la página web de destino",
    /*  95 */ L"Autenticando...",
    /*  96 */ L"No volver a mostrar este mensaje",
    /*  97 */ L"SÍ",
    /*  98 */ L"NO",
    /*  99 */ L"Los ajustes Wi-Fi no se pueden restablecer con un punto de acceso activo",
    /* 100 */ nullptr,  // About page, second half
    /* 101 */ L"Iniciando el servicio Wireless AutoConfig",
    /* 102 */ L"No hay ningún adaptador inalámbrico instalado o el adaptador está desactivado",
    /* 103 */ L"No se puede iniciar el servicio Wireless AutoConfig",
    /* 104 */ nullptr,  // built around the product title
    /* 105 */ L"La versión ",
    /* 106 */ L"* No hay ningún punto de acceso activado ",
    /* 107 */ L"Aplicación",
    /* 108 */ L"General",
    /* 109 */ L"Actualizar automáticamente la lista de clientes conectados",
    /* 110 */
    L"La configuración IP no se puede cambiar mientras haya un punto de acceso activo. Detenga el "
    L"punto de acceso activado e inténtelo de nuevo.",
    /* 111 */ L"Direcciones IP:",
    /* 112 */ nullptr,  // program page in this language
    /* 113 */
    L"No se pudo aplicar la conexión compartida a Internet. El punto de acceso en funcionamiento es ad "
    L"hoc.",
    /* 114 */ L"Detalles",
    /* 115 */
    L"Este ajuste establecerá la dirección IP usada para las conexiones al punto de acceso. Seleccione "
    L"esta opción solo si el punto de acceso creado no acepta conexiones o no distribuye el acceso a "
    L"Internet.\n\n ¿Está seguro de que desea aplicar esta acción?",
    /* 116 */ L"¡Para aplicar esta opción, primero hay que detener el punto de acceso en funcionamiento!",
    /* 117 */ L"Mostrar aplicación",
    /* 118 */ L"Dispositivo",
    /* 119 */ L"Minimizar »",
    /* 120 */ L"Generar una contraseña segura",
    /* 121 */ L"Crea y gestiona puntos de acceso Wi-Fi virtuales",
    /* 122 */ L"Minimizado en la bandeja del sistema",
    /* 123 */ nullptr,  // product title + notice
    /* 124 */ L"Desconocido",
    /* 125 */ L"",
    /* 126 */ L"",
    /* 127 */ L"",
    /* 128 */ L"",
    /* 129 */ L"",
    /* 130 */ L"Español",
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
    /* 141 */ L"Reiniciar el punto de acceso si se detiene inesperadamente",
    /* 142 */ L"El nombre de la conexión tiene caracteres no admitidos al compartir",
    /* 143 */
    L"El restablecimiento olvida todas las redes Wi-Fi guardadas en este equipo, con sus contraseñas: para "
    L"volver a conectarse a ellas tendrá que escribir de nuevo las contraseñas. ¿Desea restablecer la "
    L"configuración Wi-Fi?",
    /* 144 */ L"No se pudo leer el archivo de ajustes; se ha conservado como settings.dat.bad",
    /* 145 */ L"No se pudo proteger la contraseña, así que no se ha guardado",
    /* 146 */
    L"Todavía no se ha encontrado el adaptador de red del punto de acceso. Inicie el punto de acceso una vez "
    L"y vuelva a intentarlo.",
    /* 147 */ L"",
    /* 148 */ L"",
    /* 149 */ L"",
    /* 150 */ L"El punto de acceso móvil de Windows está listo para compartir la conexión",
    /* 151 */ L"El punto de acceso móvil está desactivado por una directiva de grupo",
    /* 152 */ L"Este adaptador Wi-Fi no admite un punto de acceso móvil",
    /* 153 */ L"El operador móvil no permite el punto de acceso móvil",
    /* 154 */ L"Esta edición de Windows no permite el punto de acceso móvil",
    /* 155 */ L"Falta una aplicación que necesita el punto de acceso móvil",
    /* 156 */ L"Windows no permite el punto de acceso móvil (causa desconocida)",
    /* 157 */ L"Windows no tiene la función del sistema para el punto de acceso móvil",
    /* 158 */ L"No hay ninguna conexión para compartir: conéctese primero a Internet",
    /* 159 */ L"Sin acceso al punto de acceso móvil de Windows (falta PowerShell o WinRT)",
    /* 160 */ L"El Wi-Fi está desactivado",
    /* 161 */ L"La banda ancha móvil está desactivada",
    /* 162 */ L"El Bluetooth está desactivado",
    /* 163 */ L"La comprobación del operador móvil ha fallado",
    /* 164 */ L"La comprobación del operador móvil ha tardado demasiado",
    /* 165 */ L"Hay otra operación del punto de acceso en curso; reinténtelo en un momento",
    /* 166 */ L"La conexión que se comparte tiene conectividad limitada",
    /* 167 */ L"Una restricción de radio impide el punto de acceso en esta banda",
    /* 168 */ L"La banda elegida interfiere con otra conexión",
    /* 169 */ L"Windows no indicó ningún motivo",
    /* 170 */ L"Windows no respondió a tiempo",
    /* 171 */ L"El nombre del Wi-Fi no puede tener más de 32 caracteres",
    /* 172 */ L"La contraseña no puede tener más de 63 caracteres",
    /* 173 */ L"No se pudo detener el punto de acceso",
    /* 174 */ L"No se pudo leer la respuesta de Windows",
    /* 175 */ L"Windows rechazó el nombre o la contraseña",
    /* 176 */ L"Banda: ",
    /* 177 */ L"Clientes: ",
    /* 178 */ L"2,4 GHz",
    /* 179 */ L"5 GHz",
    /* 180 */ L"6 GHz",
    /* 181 */ L"Automático",
    /* 182 */ L"Ya hay un punto de acceso activo desde la configuración de Windows",
    /* 183 */ L"Punto de acceso",
    /* 184 */ L"Banda Wi-Fi:",
    /* 185 */ L"Avisar cuando se conecte un dispositivo",
    /* 186 */ L"%1 se ha conectado a %2",
    /* 187 */ L"La banda solo se puede elegir para el punto de acceso móvil de Windows",
    /* 188 */ L"Antes de Windows 10 versión 2004, Windows elige la banda por sí mismo",
    /* 189 */ L"Este adaptador Wi-Fi ofrece una sola banda",
    /* 190 */ L"Windows rechazó la banda elegida",
    /* 191 */ L"",
    /* 192 */ L"",
    /* 193 */ L"",
    /* 194 */ L"",
    /* 195 */ L"",
    /* 196 */ L"",
    /* 197 */ L"",
    /* 198 */ L"",
    /* 199 */ L"",
};
// NOLINTEND(bugprone-suspicious-missing-comma)

const ComposedWords kSpanishWords = {
    /* languageFolder */ L"es",
    /* aboutTitle */ L"Acerca de",
    /* detailsHeading */ L"Detalles de la aplicación",
    /* colon */ L":",
    /* versionLabel */ L"Versión: ",
    /* licenceLabel */ L"Licencia: ",
    /* languagesLine */ L"Idiomas: inglés, rumano, francés, polaco, vietnamita, español",
    /* compatibilityLine */ L"Compatibilidad: Windows Vista, 7, 8, 8.1, 10",
    /* developerLabel */ L"Desarrollador: ",
    /* officialPage */ L" página oficial",
    /* mailLabel */ L"Correo electrónico: ",
    /* donation */ L"Hacer una donación",
    /* donationNote */ L" (las nuevas versiones saldrán antes)",
    /* descriptionHeading */ L"Descripción",
    /* titleLead */ L"",
    /* description */
    L" permite crear redes Wi-Fi usando solo el adaptador inalámbrico del equipo, con lo que no hace "
    L"falta un router. La red resultante puede ser local (Ad-hoc), pensada para conectar varios "
    L"equipos entre sí (por ejemplo, para pasar datos de un equipo a otro), o una red que comparte una "
    L"conexión a Internet con todos los dispositivos conectados.",
    /* mainUse */
    L"El caso de uso principal es aquel en el que, desde un equipo con adaptador inalámbrico conectado "
    L"a Internet - por LAN, con un cable de red, o por USB, con un módem USB - se crea una red Wi-Fi "
    L"(HotSpot) que distribuye el acceso a Internet a todos los equipos, teléfonos inteligentes y "
    L"tabletas que se conecten a ella.",
    /* readMore */ L"Más información",
    /* resourceStateBefore */
    L"Uno de los recursos del sistema no está en el estado correcto para permitir la activación de una "
    L"red ",
    /* resourceStateAfter */
    L". Compruebe si Microsoft Hosted Network Virtual Adapter está habilitado en el Administrador de "
    L"dispositivos. \n\nError interno: El grupo o recurso no está en el estado correcto para realizar la "
    L"operación solicitada.",
    /* minimizedNotice */
    L" se ha minimizado en la bandeja del sistema porque hay un punto de acceso activo.",
};

}  // namespace

// Fills the caller's row with Spanish from kSpanish, kSpanishWords and the product values. The
// table runs from 0 to 199, so it sets a lower limit on the shared bound: with kEntryCount below
// 200 it would not compile, having too many initializers. A new text at index 200 needs a bound of
// at least 201, and raising the bound also lengthens the tables of the other languages, whose
// added elements stay null until they are listed. New texts belong in an unused slot or at the
// end, because inserting one in the middle would renumber all that follow.
void FillSpanishRow(TextRow& row, const ProductTexts& product) {
    FillRow(row, kSpanish, kSpanishWords, product);
}

}  // namespace skyvane::text_rows
