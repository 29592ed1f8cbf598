/*
 * Logs and stores the new state before signalling, so slots reading state() already see it.
 */
#include "LinkStateMachine.h"

#include "foundation/LogInfo.h"

void LinkStateMachine::setLinkState(LinkState state)
{
    logInfo("FZmiana stanu na %s", linkStateName(state));
    const LinkState previous = m_state;
    m_state = state;
    emit stateChanged(previous, state);
}
