// fontconfig keeps a cache of the fonts it has matched for the life of the process and
// never frees it; that is not a leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
