/* A GTK module for the end-to-end tests (GTK_MODULES=/path/libgtk_menu_probe.so): whenever the
 * program pops up a menu, appends what the menu shows to the file named by SKYVANE_MENU_PROBE, so
 * a script can read the real menu's lines instead of guessing them from pixels:
 *   menu X Y WIDTH HEIGHT                        the menu's window on the screen
 *   item<TAB>LABEL<TAB>ENABLED<TAB>BOLD<TAB>X<TAB>Y   one line each; X, Y: its centre on the screen
 *   separator
 *   tooltip<TAB>TEXT                             the notification-area icon's tooltip
 *   end
 * and "closed" once the menu goes away. For the window's notebooks it writes where the tabs are
 * once a notebook is shown, and each page change:
 *   tab<TAB>LABEL<TAB>X<TAB>Y
 *   page<TAB>LABEL
 * and "tooltip-shown" when a tooltip window appears.
 * Line ends inside a text are written as \n. */
#include <fcntl.h>
#include <gtk/gtk.h>
#include <gtk/gtkx.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void append_record(const GString* record) {
    const char* path = getenv("SKYVANE_MENU_PROBE");
    if (path == NULL || *path == '\0') {
        return;
    }
    /* One write per record, so a reader never sees half of one. */
    const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    const ssize_t written = write(fd, record->str, record->len);
    (void)written;
    close(fd);
}

static void append_text(GString* record, const char* text) {
    for (const char* c = text != NULL ? text : ""; *c != '\0'; ++c) {
        if (*c == '\n') {
            g_string_append(record, "\\n");
        } else if (*c == '\t') {
            g_string_append(record, "\\t");
        } else {
            g_string_append_c(record, *c);
        }
    }
}

static gboolean label_is_bold(GtkLabel* label) {
    PangoAttrList* attributes = pango_layout_get_attributes(gtk_label_get_layout(label));
    if (attributes == NULL) {
        return FALSE;
    }
    gboolean bold = FALSE;
    GSList* list = pango_attr_list_get_attributes(attributes);
    for (GSList* node = list; node != NULL; node = node->next) {
        const PangoAttribute* attribute = node->data;
        if (attribute->klass->type == PANGO_ATTR_WEIGHT &&
            ((const PangoAttrInt*)attribute)->value >= PANGO_WEIGHT_BOLD) {
            bold = TRUE;
        }
    }
    g_slist_free_full(list, (GDestroyNotify)pango_attribute_destroy);
    return bold;
}

static void append_tooltip(GString* record) {
    /* The status icon's tooltip sits on the plug that the notification area embeds. */
    GList* windows = gtk_window_list_toplevels();
    for (GList* node = windows; node != NULL; node = node->next) {
        if (GTK_IS_PLUG(node->data) && gtk_widget_get_mapped(node->data)) {
            gchar* tooltip = gtk_widget_get_tooltip_text(node->data);
            g_string_append(record, "tooltip\t");
            append_text(record, tooltip);
            g_string_append_c(record, '\n');
            g_free(tooltip);
        }
    }
    g_list_free(windows);
}

/* A menu line's text: a label, or for a combo box's list the text column of the row it shows. */
static char* item_text(GtkWidget* child) {
    if (child != NULL && GTK_IS_LABEL(child)) {
        return g_strdup(gtk_label_get_text(GTK_LABEL(child)));
    }
    if (child == NULL || !GTK_IS_CELL_VIEW(child)) {
        return g_strdup("");
    }
    GtkTreeModel* model = gtk_cell_view_get_model(GTK_CELL_VIEW(child));
    GtkTreePath* path = gtk_cell_view_get_displayed_row(GTK_CELL_VIEW(child));
    GtkTreeIter iter;
    char* text = NULL;
    if (model != NULL && path != NULL && gtk_tree_model_get_iter(model, &iter, path)) {
        for (int column = 0; column < gtk_tree_model_get_n_columns(model) && text == NULL; ++column) {
            if (gtk_tree_model_get_column_type(model, column) == G_TYPE_STRING) {
                gtk_tree_model_get(model, &iter, column, &text, -1);
            }
        }
    }
    if (path != NULL) {
        gtk_tree_path_free(path);
    }
    return text != NULL ? text : g_strdup("");
}

static gboolean describe_menu(gpointer data) {
    GtkWidget* menu = data;
    GtkWidget* top = gtk_widget_get_toplevel(menu);
    if (!gtk_widget_get_mapped(menu) || gtk_widget_get_window(top) == NULL) {
        g_object_unref(menu);
        return G_SOURCE_REMOVE;
    }
    int originX = 0;
    int originY = 0;
    gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);
    GString* record = g_string_new(NULL);
    g_string_append_printf(record, "menu %d %d %d %d\n", originX, originY,
                           gtk_widget_get_allocated_width(top), gtk_widget_get_allocated_height(top));
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* node = children; node != NULL; node = node->next) {
        GtkWidget* item = node->data;
        if (!gtk_widget_get_visible(item)) {
            continue;
        }
        if (GTK_IS_SEPARATOR_MENU_ITEM(item)) {
            g_string_append(record, "separator\n");
            continue;
        }
        if (!GTK_IS_MENU_ITEM(item)) {
            continue;
        }
        GtkWidget* label = gtk_bin_get_child(GTK_BIN(item));
        int x = 0;
        int y = 0;
        gtk_widget_translate_coordinates(item, top, gtk_widget_get_allocated_width(item) / 2,
                                         gtk_widget_get_allocated_height(item) / 2, &x, &y);
        g_string_append(record, "item\t");
        char* text = item_text(label);
        append_text(record, text);
        g_free(text);
        g_string_append_printf(
            record, "\t%d\t%d\t%d\t%d\n", gtk_widget_is_sensitive(item) ? 1 : 0,
            label != NULL && GTK_IS_LABEL(label) && label_is_bold(GTK_LABEL(label)) ? 1 : 0, originX + x,
            originY + y);
    }
    g_list_free(children);
    append_tooltip(record);
    g_string_append(record, "end\n");
    append_record(record);
    g_string_free(record, TRUE);
    g_object_unref(menu);
    return G_SOURCE_REMOVE;
}

/* wx puts a tab's text in a box beside its image. */
static GtkLabel* find_label(GtkWidget* widget) {
    if (GTK_IS_LABEL(widget)) {
        return GTK_LABEL(widget);
    }
    GtkLabel* found = NULL;
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* node = children; node != NULL && found == NULL; node = node->next) {
            found = find_label(node->data);
        }
        g_list_free(children);
    }
    return found;
}

static const char* tab_text(GtkNotebook* notebook, GtkWidget* page) {
    GtkWidget* tab = gtk_notebook_get_tab_label(notebook, page);
    GtkLabel* label = tab != NULL ? find_label(tab) : NULL;
    return label != NULL ? gtk_label_get_text(label) : "";
}

static gboolean describe_tabs(gpointer data) {
    GtkNotebook* notebook = data;
    GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(notebook));
    if (gtk_widget_get_mapped(GTK_WIDGET(notebook)) && gtk_widget_get_window(top) != NULL) {
        int originX = 0;
        int originY = 0;
        gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);
        GString* record = g_string_new(NULL);
        for (int index = 0; index < gtk_notebook_get_n_pages(notebook); ++index) {
            GtkWidget* page = gtk_notebook_get_nth_page(notebook, index);
            GtkWidget* tab = gtk_notebook_get_tab_label(notebook, page);
            if (tab == NULL || !gtk_widget_get_mapped(tab)) {
                continue;
            }
            int x = 0;
            int y = 0;
            gtk_widget_translate_coordinates(tab, top, gtk_widget_get_allocated_width(tab) / 2,
                                             gtk_widget_get_allocated_height(tab) / 2, &x, &y);
            g_string_append(record, "tab\t");
            append_text(record, tab_text(notebook, page));
            g_string_append_printf(record, "\t%d\t%d\n", originX + x, originY + y);
        }
        append_record(record);
        g_string_free(record, TRUE);
    }
    g_object_unref(notebook);
    return G_SOURCE_REMOVE;
}

static void on_switch_page(GtkNotebook* notebook, GtkWidget* page, guint index, gpointer data) {
    (void)index;
    (void)data;
    GString* record = g_string_new("page\t");
    append_text(record, tab_text(notebook, page));
    g_string_append_c(record, '\n');
    append_record(record);
    g_string_free(record, TRUE);
}

static gboolean on_map(GSignalInvocationHint* hint, guint count, const GValue* values, gpointer data) {
    (void)hint;
    (void)count;
    (void)data;
    GObject* widget = g_value_get_object(&values[0]);
    if (GTK_IS_MENU(widget)) {
        /* Once the menu is laid out and placed. */
        g_timeout_add(150, describe_menu, g_object_ref(widget));
    } else if (GTK_IS_WINDOW(widget) &&
               gtk_window_get_type_hint(GTK_WINDOW(widget)) == GDK_WINDOW_TYPE_HINT_TOOLTIP) {
        GString* record = g_string_new("tooltip-shown\n");
        append_record(record);
        g_string_free(record, TRUE);
    } else if (GTK_IS_NOTEBOOK(widget)) {
        if (g_object_get_data(widget, "skyvane-probe") == NULL) {
            g_object_set_data(widget, "skyvane-probe", widget);
            g_signal_connect_after(widget, "switch-page", G_CALLBACK(on_switch_page), NULL);
        }
        g_timeout_add(150, describe_tabs, g_object_ref(widget));
    }
    return TRUE;
}

static gboolean on_unmap(GSignalInvocationHint* hint, guint count, const GValue* values, gpointer data) {
    (void)hint;
    (void)count;
    (void)data;
    if (GTK_IS_MENU(g_value_get_object(&values[0]))) {
        GString* record = g_string_new("closed\n");
        append_record(record);
        g_string_free(record, TRUE);
    }
    return TRUE;
}

G_MODULE_EXPORT void gtk_module_init(gint* argc, gchar*** argv) {
    (void)argc;
    (void)argv;
    /* The signals exist once the class does. */
    g_type_class_ref(GTK_TYPE_WIDGET);
    g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0, on_map, NULL, NULL);
    g_signal_add_emission_hook(g_signal_lookup("unmap", GTK_TYPE_WIDGET), 0, on_unmap, NULL, NULL);
}
