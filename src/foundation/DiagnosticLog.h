#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>

// The program's diagnostic log: the lines shown in the debug window (newest first,
// at most 501) and, when switched on, one file per day appended line by line.
// Lines may be added from any thread (database work runs off the main thread);
// they reach the list on the log's own thread. Logging is off by default;
// callers go through logInfo(), which tests the switch before anything is formatted.
class DiagnosticLog : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int kMaxLines = 501;
    static constexpr int kMessageBufferSize = 4096;

    static DiagnosticLog &instance();

    // "Włącz logowanie": the only thing logInfo() looks at when logging is off.
    static bool isOn() { return s_on.load(std::memory_order_relaxed); }
    void setOn(bool on);
    // "Nagrywaj logi": also append every line to the day file.
    bool fileOn() const { return m_fileOn; }
    void setFileOn(bool on);
    // "Włącz logowanie UDP": also log every received datagram.
    bool udpOn() const { return m_udpOn; }
    void setUdpOn(bool on);

    // Formats printf-style into the 4096-byte message buffer and adds the line.
    void addFormatted(const char *format, ...) __attribute__((format(printf, 2, 3)));
    void addMessage(const QString &message);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QString line(int row) const;
    QStringList lines() const;
    void clear();

    // Writes the list, newest first, one line per entry with CR LF ends.
    bool saveTo(const QString &path) const;

    static QString dayFileName(const QDate &date);
    static QString saveFileName(const QTime &time);
    static QString formatLine(const QTime &time, const QString &message);

    // The day files lie in defaultDirectory() unless a folder is set.
    void setDirectory(const QString &dir) { m_directory = dir; }
    QString directory() const;
    // $OSTREL_LOG_DIR, else $XDG_STATE_HOME/ostrel/logs (~/.local/state/ostrel/logs).
    static QString defaultDirectory();
    // Tests replace the clock to cross midnight.
    void setClock(std::function<QDateTime()> clock);

signals:
    void switchesChanged();

private:
    DiagnosticLog() = default;
    void addLine(const QDate &date, const QString &text);
    void appendToDayFile(const QDate &date, const QString &line);

    static std::atomic<bool> s_on;
    bool m_fileOn = false;
    bool m_udpOn = false;
    std::deque<QString> m_lines;
    QString m_directory;
    std::function<QDateTime()> m_clock;
};
