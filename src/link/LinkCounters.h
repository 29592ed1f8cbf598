#pragma once

#include <QObject>

#include <array>

// The eleven protocol counters shown in the debug window.
class LinkCounters : public QObject
{
    Q_OBJECT
public:
    enum Counter {
        Odebrane,             // commands received
        Wyslane,              // connections made ("Komendy wysłane")
        PotwierdzeniaWyslane, // "OK" sent
        Potwierdzenia,        // "OK" received
        BigFrame,             // shown, never counted
        NoData,               // read event with no bytes
        Error,                // "ERROR" received
        ShortFrame,           // too short a frame
        Service,              // unknown code or refused command
        Frame,                // bad start of frame
        Socket,               // socket errors
        Count
    };

    using QObject::QObject;

    void increment(Counter counter, quint64 by = 1)
    {
        m_values[counter] += by;
        emit changed(counter, m_values[counter]);
    }
    quint64 value(Counter counter) const { return m_values[counter]; }
    // On a connect click every counter but the socket errors starts again.
    void resetAllButSocket();

    // The field name in the debug window, e.g. "ED_Odebrane".
    static const char *fieldName(Counter counter);
    // The caption beside the field, e.g. "Komendy odebrane".
    static const char *caption(Counter counter);

signals:
    void changed(int counter, quint64 value);

private:
    std::array<quint64, Count> m_values{};
};
