// The sanitizer build's defaults for the test program. The leak check at exit walks every thread's
// dynamic thread-local storage as it tracked it through __tls_get_addr; the OpenGL driver's
// libraries (loaded at run time by the GL tests) leave an entry there that is not memory, and the
// checker's own thread then crashes reading it, so a test that passed fails at exit, depending on
// how the program happens to be laid out. Not tracking that storage avoids the crash; the leak
// check itself stays on. Only linked into sanitizer builds, where the runtime asks for this.

extern "C" const char* __asan_default_options();

extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
