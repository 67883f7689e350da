// The sanitizers' settings, built into every test of the sanitizer build (LETTERFALL_SANITIZE),
// so that running a test by hand checks exactly what CI checks.

// Any finding fails the test that made it; a leak too.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

// OpenSSL keeps a random generator and an error queue per thread and frees them from a
// thread-exit handler that runs after QThread::wait() has returned; a test that ends right after
// joining a worker that opened a TLS socket can exit before that handler ran. Our own leaks still
// show: a socket or certificate we fail to delete is allocated by Qt, not inside OpenSSL.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libcrypto.so\n"
           "leak:libssl.so\n";
}
