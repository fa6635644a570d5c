// The sanitizer build's runtime options, for the game and the test program alike. GCC 12's leak
// checker mistakes a dynamic TLS block for one with an old glibc header whenever the block's
// address happens to sit 16 bytes past a page boundary, reads a bogus range from before it and
// crashes its stop-the-world tracer at exit ("Tracer caught signal 11"), which fails a clean run.
// Where blocks land depends on everything the process allocated, so which run fails shifts with
// unrelated changes (processes with OpenGL's driver threads hit it most). Not intercepting
// __tls_get_addr avoids the guess; the static TLS and every stack are still scanned.
// Only linked into sanitizer builds, where the runtime asks for this function.

extern "C" const char* __asan_default_options();

extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
