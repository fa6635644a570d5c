// What the sanitizer build's leak check must not count as the game's. SDL's X11 video starts D-Bus
// (screen saver and input methods), and libdbus keeps its process-wide state until dbus_shutdown,
// which SDL 2.26 never calls: without this, `lumo play` under a real display exits 1 after a clean
// quit. Only linked into sanitizer builds, where the leak checker asks for this function.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
