#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class CtiSimulator;

// Plays a scenario: one control line per line ("ring-external 1 0226543210 101"),
// "wait SECONDS" between them, "loop" to start again, "#" for comments.
class ScenarioRunner : public QObject
{
    Q_OBJECT
public:
    ScenarioRunner(CtiSimulator &simulator, QObject *parent = nullptr);

    // Returns an error text for a file that cannot be read.
    QString load(const QString &path);
    void setLines(const QStringList &lines) { m_lines = lines; }
    void start();
    bool isFinished() const { return m_next >= m_lines.size(); }

signals:
    void finished();

private:
    void step();

    CtiSimulator &m_simulator;
    QStringList m_lines;
    int m_next = 0;
    QTimer m_timer;
};
