/*
 * Keeps one shared factory for the process; setting a new one replaces it, and setting an empty
 * one makes create() return null.
 */
#include "pageshade.h"

namespace {
PageShade::Factory &factory()
{
    static PageShade::Factory registered;
    return registered;
}
} // namespace

void PageShade::setFactory(const Factory &newFactory)
{
    factory() = newFactory;
}

PageShade *PageShade::create(QWidget *parent)
{
    return factory() ? factory()(parent) : nullptr;
}

#include "moc_pageshade.cpp"
