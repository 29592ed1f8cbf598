#pragma once

#include "VoiceBox.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <map>

class CtiLink;

// The voice boxes of the user's telephones: their states asked for at login when
// the server offers switching (VB STATE_GET), reported by VB STATE_IS, switched
// with VB STATE_SET; an UNKNOWN state asks again 15 s later.
class VoiceBoxes : public QObject
{
    Q_OBJECT
public:
    enum Result { Accepted = 0, NotVb = 1, WrongFieldCount = 2 };
    static constexpr int kRetryMs = 15000;

    // One row of the list as it is shown.
    struct Row
    {
        QString number; // blank on a row that stops the list
        QString description;
        bool checkable = true;
        bool checked = false;
        QString stateText; // the row's and the note's text when the state is not on or off
    };

    explicit VoiceBoxes(CtiLink &link, QObject *parent = nullptr);

    // Where the numbers and descriptions of the user's telephones come from.
    std::function<QList<QPair<QString, QString>>()> ownPhones;

    // At login: with switching, a box per telephone and their states asked for.
    void loginDone(bool switchingAvailable);
    bool switchingAvailable() const { return m_available; }
    int VB(const char *begin, const char *end);
    void setSwitchedOn(const QString &number, bool on);

    const std::map<QString, VoiceBox> &boxes() const { return m_boxes; }
    // The list in key order, up to the first box whose state is neither on nor off.
    QList<Row> rows() const;
    // The note under the list; empty when hidden.
    QString note() const;
    QTimer &retryTimer() { return m_retry; }

    static QString unavailableText();

signals:
    void changed();

private:
    void askAll();

    CtiLink &m_link;
    std::map<QString, VoiceBox> m_boxes;
    bool m_available = false;
    QTimer m_retry;
};
