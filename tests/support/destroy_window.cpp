// destroy_window WINDOW_ID: destroys another client's window, as a misbehaving
// program or `xdotool windowclose` does; no close request is sent.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: destroy_window WINDOW_ID\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "destroy_window: cannot open the display\n");
        return 1;
    }
    XDestroyWindow(display, std::strtoul(argv[1], nullptr, 0));
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
