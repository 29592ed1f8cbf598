#pragma once

#include <QString>
#include <QTimer>

#include <functional>

class QDialog;

// Acts on a dialog of the news library once it is on screen. The dialogs run
// modally, in a nested event loop the test's own code does not get back from
// until they close; a timer fires inside that loop, so it is a timer that looks.
class NewsDialogWatcher
{
public:
    using Action = std::function<void(QDialog *)>;

    // Runs `action` once on the first visible dialog of that object name.
    NewsDialogWatcher(QString objectName, Action action);
    // Without a name: rejects every visible dialog, again and again, so a call
    // waiting on one can end (the clean-up after a failed check).
    NewsDialogWatcher();

    bool seen() const { return m_seen; }

    NewsDialogWatcher(const NewsDialogWatcher &) = delete;
    NewsDialogWatcher &operator=(const NewsDialogWatcher &) = delete;

private:
    void look();

    QTimer m_timer;
    QString m_name;
    Action m_action;
    bool m_seen = false;
};
