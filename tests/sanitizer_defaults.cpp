// Sanitizer builds of the tests: the system GL driver's dynamic thread-local blocks are not tracked. Under
// this C library their records can be garbage, and the leak checker's thread tracer then crashes at exit
// ("Tracer caught signal 11") depending only on how the test program happens to be laid out. Leaks are
// still found: untracked blocks can only make the checker report more, never less.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
