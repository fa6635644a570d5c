// The address sanitizer's settings for the test program. The leak check at exit walks every
// thread's dynamic thread-local storage as the sanitizer recorded it from __tls_get_addr; with the
// GL driver's libraries loaded (the renderer tests) that record can hold a range that is no
// memory at all, and the leak check then dies with a segmentation fault after every test passed.
// Which binary layout triggers it is chance (adding an unrelated test did), so dynamic TLS is not
// recorded: the leak check still scans the threads' stacks, static TLS and the heap. Only linked
// into sanitizer builds, where the sanitizer asks for this function.

extern "C" const char* __asan_default_options();

extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
