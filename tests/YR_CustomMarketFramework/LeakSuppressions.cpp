// Fontconfig keeps its pattern caches for the life of the process and never frees them;
// LeakSanitizer reports them as leaks once a window has drawn text. They are not ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
