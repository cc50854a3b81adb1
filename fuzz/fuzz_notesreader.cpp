// The notes records of a document or a notes file, read into a notebook view as opening them
// does, then written back.
#include "fuzzsupport.h"

#include "model/bpage.h"
#include "notebook/boardinboardview.h"

#include <QWidget>

namespace {
struct Notebook
{
    Notebook()
    {
        window.resize(200, 150);
        view = new BoardInBoardView(&page, &window);
    }
    QWidget window;
    BPage page{QString()};
    BoardInBoardView *view = nullptr;
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Notebook *notebook = new Notebook;
    notebook->view->loadNotesData(FuzzSupport::bytes(data, size));
    notebook->view->toNotesData();
    notebook->view->clearContent();
    FuzzSupport::settle();
    return 0;
}
