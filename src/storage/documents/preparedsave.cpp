/*
 * Gives the abstract base its virtual destructor out of line.
 */
#include "preparedsave.h"

PreparedSave::~PreparedSave() = default;
