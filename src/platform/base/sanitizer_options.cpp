// The managers live until the process ends and the GL driver keeps its own memory, so leak reports would be noise.
extern "C" const char* __asan_default_options() { return "detect_leaks=0:detect_odr_violation=0:handle_abort=1"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
