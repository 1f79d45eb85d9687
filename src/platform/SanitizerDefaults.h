#pragma once
// The sanitizer settings of every executable that draws windows: include this header in
// exactly one source file of the program (its main), since it defines the hooks the
// sanitizer runtimes look up.

// Memory that libraries keep for the life of the process and never free is not a leak of
// ours: fontconfig's cache of matched fonts (once a window has drawn text), what
// QtWebEngine's browser process sets up once per process, and the state OpenSSL keeps once
// Qt's network has loaded it (reported at exit only in some orders of the shell's tests).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libQt6WebEngineCore.so\n"
           "leak:libcrypto.so\n";
}

// QtWebEngine, loaded into an instrumented process, trips the new/delete type-mismatch
// check inside Qt's own libraries.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
