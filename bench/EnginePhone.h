#pragma once

#include "media/CQuorixPJdll.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

// The project's VoIP engine library driven as the client drives it, through
// its bridge: calls straight to a URI, later an account at a registrar. The
// engine is a process-wide singleton, so one object per process.
class EnginePhone
{
public:
    EnginePhone();

    // Loads the library and starts the engine on `localPort` without an
    // account: calls go straight to their URI (with a registrar they would go
    // through it). The data folder and the microphone file reach the engine
    // through its environment.
    bool start(const QString &library, quint16 localPort, const QString &dataFolder, const QString &toneFile);
    // Gives the running engine user 123 / secret at the registrar on 127.0.0.1,
    // as the client does when its registrar setting changes, and waits until
    // it is registered. From then on calls go through the registrar.
    bool addAccount(quint16 registrarPort);
    bool hasAccount() const { return !m_registrar.isEmpty(); }
    QString error() const { return m_error; }

    // Each returns the seconds from the request to the notification that ends
    // it, or -1 (error() says why) when that did not come within `ms`.
    double unregister(int ms);
    double registerAgain(int ms);
    double call(const QString &uri, int ms);
    double hangUp(int ms);
    // Whether the last call is still established.
    bool inCall() const { return m_invitation == PJDLL_INV_CONFIRMED; }

private:
    double waitForRegistration(const QElapsedTimer &clock, int status, int ms, const char *what);
    double waitForInvitation(const QElapsedTimer &clock, int state, int ms, const char *what);

    CQuorixPJdll m_bridge;
    pjdll_options m_options{};
    // The texts m_options points to.
    QByteArray m_registrar;
    QByteArray m_sipId;
    // The last notifications; -1 from a request until the next one comes.
    int m_registration = -1;
    int m_invitation = -1;
    QString m_error;
};
