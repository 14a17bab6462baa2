/* A desktop notification service for the end-to-end tests: owns org.freedesktop.Notifications
 * on the session bus it is started on, answers as a notification daemon does (the program's
 * toolkit asks for the server's information before its first Notify), and writes one line per
 * notice to standard output: "<summary>\t<body>". It shows nothing. */
#include <gio/gio.h>
#include <stdio.h>

/* GDBus checks each incoming call against this description before on_call runs, so the argument
   types can be relied on there. The order matters as well: on_call takes the summary and the body
   of Notify by position, which are the fourth and fifth inputs here (indexes 3 and 4). */
static const gchar kIntrospection[] =
    "<node>"
    "  <interface name='org.freedesktop.Notifications'>"
    "    <method name='GetCapabilities'><arg type='as' direction='out'/></method>"
    "    <method name='Notify'>"
    "      <arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' direction='in'/>"
    "      <arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='as' direction='in'/>"
    "      <arg type='a{sv}' direction='in'/><arg type='i' direction='in'/>"
    "      <arg type='u' direction='out'/>"
    "    </method>"
    "    <method name='CloseNotification'><arg type='u' direction='in'/></method>"
    "    <method name='GetServerInformation'>"
    "      <arg type='s' direction='out'/><arg type='s' direction='out'/>"
    "      <arg type='s' direction='out'/><arg type='s' direction='out'/>"
    "    </method>"
    "  </interface>"
    "</node>";

/* Starts at 1 because zero is not a valid notification id. Each Notify answers with the current
   value and then raises it, so the first two notices get 1 and 2. */
static guint32 next_id = 1;
static GDBusNodeInfo* node_info;
static GMainLoop* loop;

/* Answers one method call, chosen by its name. Each branch must reply exactly once: the return
   call takes over the invocation, and a caller left without a reply would wait until its timeout. */
static void on_call(GDBusConnection* connection, const gchar* sender, const gchar* path,
                    const gchar* interface, const gchar* method, GVariant* parameters,
                    GDBusMethodInvocation* invocation, gpointer data) {
    (void)connection, (void)sender, (void)path, (void)interface, (void)data;
    if (g_strcmp0(method, "GetCapabilities") == 0) {
        const gchar* capabilities[] = {"body", NULL};
        /* "^as" builds the string array from a C array, which must therefore end with NULL. */
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
    } else if (g_strcmp0(method, "GetServerInformation") == 0) {
        g_dbus_method_invocation_return_value(invocation,
                                              g_variant_new("(ssss)", "test-notices", "skyvane", "1", "1.2"));
    } else if (g_strcmp0(method, "Notify") == 0) {
        const gchar* summary = NULL;
        const gchar* body = NULL;
        /* "&s" lends pointers into the parameters instead of copying the text. The invocation
           keeps those parameters alive, so both strings must be printed before the reply gives the
           invocation away. */
        g_variant_get_child(parameters, 3, "&s", &summary);
        g_variant_get_child(parameters, 4, "&s", &body);
        printf("%s\t%s\n", summary, body);
        /* Standard output is block-buffered when it goes to a pipe or a file. Flushing before the
           reply means the line is already out when the sender learns that its notice was taken. */
        fflush(stdout);
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", next_id++));
    } else {
        /* CloseNotification ends here, as the one described method not named above. It has no
           output arguments, and NULL stands for an empty reply. */
        g_dbus_method_invocation_return_value(invocation, NULL);
    }
}

static const GDBusInterfaceVTable kVtable = {on_call, NULL, NULL, {0}};

/* Runs once the bus connection exists but before the name is requested, so the object can already
   answer when the first caller finds the name. */
static void on_bus(GDBusConnection* connection, const gchar* name, gpointer data) {
    (void)name, (void)data;
    g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications", node_info->interfaces[0],
                                      &kVtable, NULL, NULL, NULL);
}

static void on_name(GDBusConnection* connection, const gchar* name, gpointer data) {
    (void)connection, (void)name, (void)data;
    fprintf(stderr, "notification_server: ready\n");
}

/* Called when the name cannot be had, when it is lost later, or when there is no bus connection,
   in which case the connection is NULL. */
static void on_lost(GDBusConnection* connection, const gchar* name, gpointer data) {
    (void)connection, (void)name;
    (void)data;
    fprintf(stderr, "notification_server: the name is taken or the bus is gone\n");
    g_main_loop_quit(loop);
}

int main(void) {
    node_info = g_dbus_node_info_new_for_xml(kIntrospection, NULL);
    loop = g_main_loop_new(NULL, FALSE);
    g_bus_own_name(G_BUS_TYPE_SESSION, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE, on_bus,
                   on_name, on_lost, NULL, NULL);
    g_main_loop_run(loop);
    g_dbus_node_info_unref(node_info);
    /* The loop ends through on_lost, so getting here means the service could not go on, and the
       exit code says so. */
    return 1;
}
