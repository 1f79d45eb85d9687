// Memory that libraries keep for the life of the process is not a leak of ours
// (fontconfig's cache of matched fonts).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libQt6WebEngineCore.so\n";
}

extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
