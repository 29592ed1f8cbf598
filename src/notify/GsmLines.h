#pragma once

#include <QObject>
#include <QStringList>

class Settings;

// The exchange's GSM lines (GSM ADD, FIN, CLR, DIS), whether any is available,
// and the preferred line for sending ("DefaultGsmLine"; empty: any line).
class GsmLines : public QObject
{
    Q_OBJECT
public:
    enum Result { Accepted = 0, NotGsm = 1, WrongFieldCount = 2, BadField = 3 };
    static constexpr int kLineMax = 15;

    explicit GsmLines(Settings &settings, QObject *parent = nullptr);

    int GSM(const char *begin, const char *end);

    const QStringList &lines() const { return m_lines; }
    bool unavailable() const { return m_unavailable; }
    bool contains(const QString &number) const { return m_lines.contains(number); }
    QString preferred() const;
    // The preferred-line list: "Dowolna" first when there is a line, then the
    // lines; and which item is ticked.
    QStringList items() const { return m_items; }
    int tickedItem() const { return m_ticked; }
    void tickItem(int item);
    // The disconnection: no lines.
    void clear();

signals:
    void changed();

private:
    void rebuild();

    Settings &m_settings;
    QStringList m_lines;
    bool m_unavailable = true;
    QStringList m_items;
    int m_ticked = -1;
};
