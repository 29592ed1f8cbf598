#pragma once

#include "LinkState.h"

#include <QObject>

// Holds the link state. Every change goes through setLinkState(), which logs
// "FZmiana stanu na %s" and tells the observers (side effects of entering
// ZALOGOWANY and ROZŁĄCZONY live with them).
class LinkStateMachine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    LinkState state() const { return m_state; }
    void setLinkState(LinkState state);

signals:
    void stateChanged(LinkState from, LinkState to);

private:
    LinkState m_state = LinkState::INIT;
};
