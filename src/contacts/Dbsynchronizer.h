#pragma once

#include "db/S_CONTACT.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>

#include <functional>
#include <map>

class ContactBase;
class UdpChannel;

// Keeps every client's copy of the central contact base in step without a
// reload: after the database accepted a change the client sends a notice
// ("!DB_ADD&", "!DB_UPD&", "!DB_DEL&", "!DBG_ADD&", "!DBG_DEL&"), which the other
// clients apply to their copy when it arrives on the UDP channel. The fields
// travel through the escaped field codec ("&" between fields, "\" before a "&"
// or "\" inside one, CR LF at the end), in code page 1250.
class Dbsynchronizer : public QObject
{
    Q_OBJECT
public:
    static constexpr int kContactFields = 14;
    // How long a burst of notices is gathered before the lists follow it.
    static constexpr int kBurstMs = 50;

    // `send` takes a complete notice; the client sends it as a datagram and on
    // the CTI connection.
    Dbsynchronizer(ContactBase &central, std::function<void(const QByteArray &)> send, QObject *parent = nullptr);

    static QByteArray BuildContactAdd(const S_CONTACT &contact);
    static QByteArray BuildContactUpdate(const S_CONTACT &contact);
    static QByteArray BuildContactDelete(const QString &id);
    static QByteArray BuildGroupAdd(int id, const QString &name);
    static QByteArray BuildGroupDelete(int id);

    // Each takes the payload after the code; true when it changed the base.
    static bool ApplyContactAdd(QByteArrayView payload, ContactBase &central);
    static bool ApplyContactUpdate(QByteArrayView payload, ContactBase &central);
    static bool ApplyContactDelete(QByteArrayView payload, ContactBase &central);
    static bool ApplyGroupAdd(QByteArrayView payload, ContactBase &central);
    static bool ApplyGroupDelete(QByteArrayView payload, ContactBase &central);

    // Takes the notices the UDP channel receives.
    void attach(UdpChannel &udp);
    void SendDbNotice(const QByteArray &notice);

    // Set by every applied notice, cleared when the lists have been told.
    bool isChanged() const { return m_changed; }
    // Tells the lists now when a notice changed the base.
    void repaint();

    // The announcements of the own client's changes.
    void contactAdded(const S_CONTACT &contact) { SendDbNotice(BuildContactAdd(contact)); }
    void contactUpdated(const S_CONTACT &contact) { SendDbNotice(BuildContactUpdate(contact)); }
    void contactDeleted(const QString &id) { SendDbNotice(BuildContactDelete(id)); }
    void groupAdded(int id, const QString &name) { SendDbNotice(BuildGroupAdd(id, name)); }
    void groupDeleted(int id) { SendDbNotice(BuildGroupDelete(id)); }

signals:
    // A notice changed the central base: its lists and the names shown refresh.
    void centralChanged();

private:
    void applied(bool changed);
    void emptied();

    ContactBase &m_central;
    std::function<void(const QByteArray &)> m_send;
    bool m_changed = false;
    bool m_repaintDue = false;
};
