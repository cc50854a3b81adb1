/*
 * Loads PocketSphinx at run time and fills a table of its functions, which instance() hands out
 * through loadedOnce(), while load() keeps the reason of a failure for loadError().
 */
#include "sphinxlibrary.h"

#include <QByteArray>

namespace {
QByteArray &sphinxLoadError()
{
    static QByteArray error;
    return error;
}
} // namespace

const SphinxLibrary *SphinxLibrary::instance()
{
    return loadedOnce<SphinxLibrary>();
}

const char *SphinxLibrary::loadError()
{
    // Makes sure that loading has been tried before the text is read.
    instance();
    return sphinxLoadError().constData();
}

bool SphinxLibrary::load()
{
    // Debian's run-time package of the decoder; the SphinxBase functions are found through the
    // decoder library's own dependencies.
    static RuntimeLibrary library("pocketsphinx", 3);
    // The chain stops at the first step that fails, so a single function that cannot be resolved
    // counts as no library at all.
    const bool loaded
            = library.open() && library.resolve("err_set_logfp", &errSetLogfp)
              && library.resolve("cmd_ln_init", &cmdLnInit)
              && library.resolve("cmd_ln_free_r", &cmdLnFree) && library.resolve("ps_args", &psArgs)
              && library.resolve("ps_init", &psInit) && library.resolve("ps_free", &psFree)
              && library.resolve("ps_start_utt", &psStartUtt)
              && library.resolve("ps_process_raw", &psProcessRaw)
              && library.resolve("ps_end_utt", &psEndUtt)
              && library.resolve("ps_get_hyp", &psGetHyp);
    if (!loaded)
        sphinxLoadError() = library.errorString().toUtf8();
    return loaded;
}
