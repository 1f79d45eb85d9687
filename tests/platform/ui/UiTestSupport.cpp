// Memory that libraries keep for the life of the process and never free is not a leak of
// ours: fontconfig's cache of matched fonts, and what QtWebEngine's browser process sets
// up once per process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libQt6WebEngineCore.so\n";
}

// QtWebEngine, loaded into an instrumented process, trips the new/delete type-mismatch
// check inside Qt's own libraries. Set here as well as in the test environment so that
// a run without that environment still works.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
