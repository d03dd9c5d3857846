// Sanitizer defaults for the accessibility test programs (the ASAN_OPTIONS of a run still apply
// on top). Debian 12's AddressSanitizer (GCC 12) misreads the size of a dynamic thread-local
// block that glibc 2.36 allocates through it (libjpeg-turbo's, once a JPEG has been decoded), and
// LeakSanitizer's tracer then crashes at exit whenever the bogus range it derives is unmapped,
// which depends only on the heap's layout. Not intercepting __tls_get_addr leaves those blocks to
// be found through the thread's own DTV, as any heap block is. In a build without sanitizers
// nothing calls this.
extern "C" const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
