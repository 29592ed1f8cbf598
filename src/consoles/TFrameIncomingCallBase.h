#pragma once

#include "Call.h"

#include <QFrame>

class QLabel;
class QPlainTextEdit;
class QTimer;

// One active incoming call on the connection console: the other party's number,
// the own telephone, what happens to the call (waiting, passed, on hold), the
// contact's name, address and note, the telephone picture (blinking while the
// call rings or is held) and the close picture (a double click closes the row).
// The three sizes are the classes built on it.
class TFrameIncomingCallBase : public QFrame
{
    Q_OBJECT
public:
    // Shows the call as it is now.
    void fill(const Call &call);
    quint64 callId() const { return m_callId; }
    QLabel *label(const QString &name) const;
    QPlainTextEdit *note() const { return m_memoNotatka; }
    QLabel *telephone() const { return m_imageTel; }
    QLabel *closePicture() const { return m_imageClose; }
    QTimer *blinkTimer() const { return m_timerRingingIn; }

signals:
    void closeRequested(quint64 callId);

protected:
    // The row's fixed size and the pixel size of the name's font.
    TFrameIncomingCallBase(const QSize &size, int namePx, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build(int namePx);
    void blink();
    void showStatus(const Call &call, const QString &referrer);

    quint64 m_callId = 0;
    QLabel *m_labelNumerExt = nullptr;
    QLabel *m_labelNumerMoj = nullptr;
    QLabel *m_labelNumerWaitHold = nullptr;
    QLabel *m_labelNazwisko = nullptr;
    QLabel *m_labelDaneAdresowe = nullptr;
    QPlainTextEdit *m_memoNotatka = nullptr;
    QLabel *m_imageTel = nullptr;
    QLabel *m_imageClose = nullptr;
    QTimer *m_timerRingingIn = nullptr;
};
