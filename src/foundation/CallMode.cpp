/*
 * Switches the call mode and signals only real changes, after storing them.
 */
#include "CallMode.h"

void CallMode::setMode(Mode mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    emit changed(mode);
}
