/*
 * Feeds scenario lines to the simulator's execute() one after another until a "wait" or "loop"
 * line hands control back to the event loop. A single-shot timer then calls step() again, which
 * goes on from m_next. An error from execute() is logged and the scenario carries on.
 */
#include "ScenarioRunner.h"

#include "CtiSimulator.h"

#include <QFile>
#include <QRegularExpression>
#include <QtDebug>

ScenarioRunner::ScenarioRunner(CtiSimulator &simulator, QObject *parent)
    : QObject(parent)
    , m_simulator(simulator)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ScenarioRunner::step);
}

QString ScenarioRunner::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("nie można otworzyć scenariusza %1: %2").arg(path, file.errorString());
    m_lines = QString::fromUtf8(file.readAll()).split(u'\n');
    return {};
}

void ScenarioRunner::start()
{
    m_next = 0;
    m_timer.start(0);
}

void ScenarioRunner::step()
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    while (m_next < m_lines.size()) {
        const QString line = m_lines[m_next++].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
        const QString command = words.first().toLower();
        if (command == QLatin1String("wait")) {
            // Seconds may be fractional: "wait 1.5" gives 1500 ms. A missing or unreadable number
            // counts as 0.
            m_timer.start(int(words.value(1).toDouble() * 1000));
            return;
        }
        if (command == QLatin1String("loop")) {
            // Restarting through the timer lets the event loop run between rounds.
            m_next = 0;
            m_timer.start(0);
            return;
        }
        const QString error = m_simulator.execute(words);
        if (!error.isEmpty())
            qWarning().noquote() << error;
    }
    emit finished();
}
