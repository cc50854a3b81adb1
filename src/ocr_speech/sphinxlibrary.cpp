#include "sphinxlibrary.h"

#include <QByteArray>
#include <QLibrary>

namespace {
// Debian's run-time package of the decoder; found by the system's library search only.
const char kSphinxLibraryName[] = "pocketsphinx";
constexpr int kSphinxLibraryVersion = 3;

QByteArray &sphinxLoadError()
{
    static QByteArray error;
    return error;
}

template<typename Function>
bool resolveSphinx(QLibrary &library, const char *name, Function *target)
{
    *target = reinterpret_cast<Function>(library.resolve(name));
    if (!*target)
        sphinxLoadError() = "missing function " + QByteArray(name);
    return *target != nullptr;
}
} // namespace

const SphinxLibrary *SphinxLibrary::instance()
{
    // Made once, on whichever thread first needs it; a failed load is not retried.
    static SphinxLibrary *library = [] {
        auto *made = new SphinxLibrary;
        if (made->load())
            return made;
        delete made;
        return static_cast<SphinxLibrary *>(nullptr);
    }();
    return library;
}

const char *SphinxLibrary::loadError()
{
    instance();
    return sphinxLoadError().constData();
}

bool SphinxLibrary::load()
{
    // Never unloaded: the library keeps global state until the process ends.
    static QLibrary library(QString::fromLatin1(kSphinxLibraryName), kSphinxLibraryVersion);
    if (!library.load()) {
        sphinxLoadError() = library.errorString().toUtf8();
        return false;
    }
    // The SphinxBase functions are found through the decoder library's own dependencies.
    return resolveSphinx(library, "err_set_logfp", &errSetLogfp)
           && resolveSphinx(library, "cmd_ln_init", &cmdLnInit)
           && resolveSphinx(library, "cmd_ln_free_r", &cmdLnFree)
           && resolveSphinx(library, "ps_args", &psArgs)
           && resolveSphinx(library, "ps_init", &psInit)
           && resolveSphinx(library, "ps_free", &psFree)
           && resolveSphinx(library, "ps_start_utt", &psStartUtt)
           && resolveSphinx(library, "ps_process_raw", &psProcessRaw)
           && resolveSphinx(library, "ps_end_utt", &psEndUtt)
           && resolveSphinx(library, "ps_get_hyp", &psGetHyp);
}
