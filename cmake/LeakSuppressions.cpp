/// Fontconfig links its blocks by offsets, which the leak checker cannot follow, and the graphics driver and the
/// desktop's message bus keep some tables until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libLLVM\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// The checker's own record of blocks handed out by `__tls_get_addr` goes wrong with this C library: now and then
/// it holds a block whose start is a small number, and scanning that at exit kills the checker itself. Without the
/// record, thread storage that the loader gives out is not scanned for pointers, and no test has needed it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

/// Keeps the graphics driver loaded to the end: once it is unloaded, all that its globals point to looks leaked.
extern "C" int dlclose(void* /*library*/) { return 0; }
