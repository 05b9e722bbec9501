// The address sanitizer's settings for the test program, wherever it is started from.

/// The leak checker keeps its own record of the thread-local blocks that libraries loaded at run time (the GL
/// driver's) allocate, and with some memory layouts that record holds ranges that are no memory: it then
/// crashes while it checks for leaks at exit, after every test has passed. Without that record it still
/// scans each thread's stack and static thread-local storage.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
