#include "mainwindow.h"

#include "model/bdocument.h"
#include "storage/documents/bdocumentmanager.h"

// Page turns asked for by the tool state (a three-finger swipe, the one-touch palette) go to
// whichever document is shown when they arrive, as the touch bar's page buttons do.

void MainWindow::nextPage()
{
    if (BDocument *document = documentManager ? documentManager->document() : nullptr)
        document->nextPage();
}

void MainWindow::previousPage()
{
    if (BDocument *document = documentManager ? documentManager->document() : nullptr)
        document->previousPage();
}
