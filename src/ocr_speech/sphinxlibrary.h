#ifndef SPHINXLIBRARY_H
#define SPHINXLIBRARY_H

#include "base/runtimelibrary.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>

// PocketSphinx and the numeric libraries under it (BLAS, LAPACK, Fortran run time) are loaded
// on the first recognition rather than with the program, whose start they would slow for a
// feature most lessons never use. The library stays loaded for the rest of the run.
class SphinxLibrary
{
public:
    // The loaded library, or nullptr (with the reason in loadError()) when it is missing or
    // lacks one of the functions used.
    static const SphinxLibrary *instance();
    static const char *loadError();

    decltype(&::err_set_logfp) errSetLogfp = nullptr;
    decltype(&::cmd_ln_init) cmdLnInit = nullptr;
    decltype(&::cmd_ln_free_r) cmdLnFree = nullptr;
    decltype(&::ps_args) psArgs = nullptr;
    decltype(&::ps_init) psInit = nullptr;
    decltype(&::ps_free) psFree = nullptr;
    decltype(&::ps_start_utt) psStartUtt = nullptr;
    decltype(&::ps_process_raw) psProcessRaw = nullptr;
    decltype(&::ps_end_utt) psEndUtt = nullptr;
    decltype(&::ps_get_hyp) psGetHyp = nullptr;

private:
    template<typename Library>
    friend const Library *loadedOnce();

    SphinxLibrary() = default;
    bool load();
};

#endif // SPHINXLIBRARY_H
