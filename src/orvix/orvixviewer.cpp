/*
 * Keeps a single viewer, made by the first instance() call, whose parent argument later calls
 * ignore; start() creates the network object once and calls its start() each time.
 */
#include "orvixviewer.h"

#include "orvixcontroller.h"
#include "orvixnetwork.h"

namespace {
OrvixViewer *g_viewer = nullptr;
}

OrvixViewer *OrvixViewer::instance(QObject *parent)
{
    if (!g_viewer)
        g_viewer = new OrvixViewer(parent);
    return g_viewer;
}

OrvixViewer::OrvixViewer(QObject *parent)
    : QObject(parent)
{
    OrvixController::instance(this);
}

OrvixViewer::~OrvixViewer()
{
    delete m_network;
    m_network = nullptr;
    // Cleared so that a later instance() call makes a new viewer.
    if (g_viewer == this)
        g_viewer = nullptr;
}

void OrvixViewer::start()
{
    if (!m_network)
        m_network = new OrvixNetwork(this);
    m_network->start();
}

#include "moc_orvixviewer.cpp"
