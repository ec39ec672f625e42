/* A Weston module for the end-to-end tests: a seat with a keyboard whose keys the test presses, and
 * close requests for windows, as a user's keyboard and a desktop's close button give them. Weston's
 * headless back end has no input devices of its own.
 *
 * The test talks to it over the Unix socket named by TREVAMO_WESTON_CONTROL, one command a line:
 *   key CODE...   presses the keys (Linux input key codes) in order, then releases them in reverse
 *   close         asks every application window to close (xdg_toplevel.close)
 *   windows       lists the application windows, one line each: WIDTHxHEIGHT APP_ID TITLE; then "end"
 * Every command is answered; "ok" for the first two. */
#include <libweston/libweston.h>
#include <libweston-desktop/libweston-desktop.h>
#include <weston.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

/* Exported by libweston for its back ends, not declared in its installed headers. */
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *compositor, const char *seat_name);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
void notify_key(struct weston_seat *seat, const struct timespec *time, uint32_t key, enum wl_keyboard_key_state state,
                enum weston_key_state_update update_state);

struct test_seat {
    struct weston_compositor *compositor;
    struct weston_seat seat;
};

struct connection {
    struct test_seat *owner;
    struct wl_event_source *source;
    int fd;
    char line[512];
    size_t used;
};

static void reply(struct connection *c, const char *text)
{
    size_t left = strlen(text);
    while (left > 0) {
        ssize_t written = write(c->fd, text, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        left -= (size_t)written;
    }
}

static void press_keys(struct test_seat *t, char *codes)
{
    uint32_t keys[16];
    int count = 0;
    for (char *word = strtok(codes, " "); word && count < 16; word = strtok(NULL, " "))
        keys[count++] = (uint32_t)strtoul(word, NULL, 10);
    struct timespec now;
    for (int i = 0; i < count; ++i) {
        weston_compositor_get_time(&now);
        notify_key(&t->seat, &now, keys[i], WL_KEYBOARD_KEY_STATE_PRESSED, STATE_UPDATE_AUTOMATIC);
    }
    for (int i = count - 1; i >= 0; --i) {
        weston_compositor_get_time(&now);
        notify_key(&t->seat, &now, keys[i], WL_KEYBOARD_KEY_STATE_RELEASED, STATE_UPDATE_AUTOMATIC);
    }
}

/* Calls visit once for each application window that has a view on the screen. */
static void for_each_window(struct test_seat *t, void (*visit)(struct weston_desktop_surface *, void *), void *data)
{
    struct weston_surface *seen[64];
    int count = 0;
    struct weston_view *view;
    wl_list_for_each(view, &t->compositor->view_list, link)
    {
        struct weston_desktop_surface *window = weston_surface_get_desktop_surface(view->surface);
        int known = 0;
        for (int i = 0; i < count; ++i)
            known |= seen[i] == view->surface;
        if (!window || known || count == 64)
            continue;
        seen[count++] = view->surface;
        visit(window, data);
    }
}

static void close_window(struct weston_desktop_surface *window, void *data)
{
    (void)data;
    weston_desktop_surface_close(window);
}

static void describe_window(struct weston_desktop_surface *window, void *data)
{
    struct weston_geometry geometry = weston_desktop_surface_get_geometry(window);
    const char *title = weston_desktop_surface_get_title(window);
    const char *app_id = weston_desktop_surface_get_app_id(window);
    char text[400];
    snprintf(text, sizeof text, "%dx%d %s %s\n", geometry.width, geometry.height, app_id ? app_id : "-",
             title ? title : "");
    reply(data, text);
}

static void run(struct connection *c, char *command)
{
    if (strncmp(command, "key ", 4) == 0) {
        press_keys(c->owner, command + 4);
        reply(c, "ok\n");
    } else if (strcmp(command, "close") == 0) {
        for_each_window(c->owner, close_window, NULL);
        reply(c, "ok\n");
    } else if (strcmp(command, "windows") == 0) {
        for_each_window(c->owner, describe_window, c);
        reply(c, "end\n");
    } else {
        reply(c, "unknown\n");
    }
}

static int on_readable(int fd, uint32_t mask, void *data)
{
    struct connection *c = data;
    (void)mask;
    ssize_t got = read(fd, c->line + c->used, sizeof c->line - 1 - c->used);
    if (got <= 0) {
        wl_event_source_remove(c->source);
        close(fd);
        free(c);
        return 0;
    }
    c->used += (size_t)got;
    c->line[c->used] = '\0';
    char *end;
    while ((end = strchr(c->line, '\n')) != NULL) {
        *end = '\0';
        run(c, c->line);
        c->used -= (size_t)(end + 1 - c->line);
        memmove(c->line, end + 1, c->used + 1);
    }
    if (c->used == sizeof c->line - 1)
        c->used = 0; /* a line longer than any command */
    return 0;
}

static int on_connection(int fd, uint32_t mask, void *data)
{
    struct test_seat *t = data;
    (void)mask;
    int client = accept(fd, NULL, NULL);
    if (client < 0)
        return 0;
    struct connection *c = calloc(1, sizeof *c);
    if (!c) {
        close(client);
        return 0;
    }
    c->owner = t;
    c->fd = client;
    c->source = wl_event_loop_add_fd(wl_display_get_event_loop(t->compositor->wl_display), client,
                                     WL_EVENT_READABLE, on_readable, c);
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
    (void)argc;
    (void)argv;
    const char *path = getenv("TREVAMO_WESTON_CONTROL");
    struct sockaddr_un address = {.sun_family = AF_UNIX};
    if (!path || strlen(path) >= sizeof address.sun_path) {
        weston_log("weston_test_seat: TREVAMO_WESTON_CONTROL must name a socket path\n");
        return -1;
    }
    strcpy(address.sun_path, path);
    struct test_seat *t = calloc(1, sizeof *t);
    if (!t)
        return -1;
    t->compositor = compositor;
    weston_seat_init(&t->seat, compositor, "trevamo-test");
    if (weston_seat_init_keyboard(&t->seat, NULL) < 0)
        return -1;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    unlink(path);
    if (fd < 0 || bind(fd, (struct sockaddr *)&address, sizeof address) < 0 || listen(fd, 4) < 0) {
        weston_log("weston_test_seat: cannot listen on %s\n", path);
        return -1;
    }
    wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), fd, WL_EVENT_READABLE, on_connection, t);
    return 0;
}
