#pragma once

#include "VMmessage.h"

#include <QList>
#include <QObject>
#include <QTimer>

class CtiLink;
struct CtiCommand;

// The messages waiting in the user's voice boxes, as the server reports them with
// VM ADD, DEL, UPD and CLR; playing (the exchange rings the user back) and
// deleting them; and the blinking indicator while one of them is new.
class VoiceMail : public QObject
{
    Q_OBJECT
public:
    // Results of the VM handler.
    enum Result { Accepted = 0, NotVm = 1, WrongFieldCount = 2, BadField = 3 };
    static constexpr int kIndicatorMs = 30000;
    static constexpr int kBlinkMs = 1500;

    explicit VoiceMail(CtiLink &link, QObject *parent = nullptr);

    // One VM frame from "!VM" to its line end; `clearRequested` is set when the
    // list went out of step and the server is to repeat it.
    int VM(const char *begin, const char *end, bool &clearRequested);

    const QList<VMmessage> &messages() const { return m_messages; }
    int indexOf(qint32 id) const;
    bool hasNew() const;
    // The server forgets nothing; the list is emptied on a disconnection.
    void clear();

    void play(const VMmessage &message);
    void remove(const QList<VMmessage> &messages);

    // The indicator: its timer runs while a message is new; the picture blinks.
    bool indicatorRunning() const { return m_indicator.isActive(); }
    bool indicatorShown() const { return m_indicatorShown; }
    QTimer &indicatorTimer() { return m_indicator; }
    QTimer &blinkTimer() { return m_blink; }

signals:
    // The list changed (rows, attributes, the playable flag).
    void changed();
    void indicatorChanged(bool shown);

private:
    int add(const QList<QByteArray> &fields, bool &clearRequested);
    int removeReported(const QList<QByteArray> &fields);
    int update(const QList<QByteArray> &fields, bool &clearRequested);
    void outOfStep(bool &clearRequested);
    void afterChange();
    void indicatorTick();
    void blinkTick();
    void showIndicator(bool shown);

    CtiLink &m_link;
    QList<VMmessage> m_messages;
    QTimer m_indicator;
    QTimer m_blink;
    bool m_indicatorShown = false;
};
