#pragma once

#include <QWidget>

class QProgressBar;

// The start-up progress window ("Quorix CTI"), topmost whenever it is shown; the
// message window reuses it for a message sent to many users.
class TOknoInfo : public QWidget
{
    Q_OBJECT
public:
    explicit TOknoInfo(QWidget *parent = nullptr);

    QProgressBar *progress() const { return m_progress; }
    void setProgress(int percent);

private:
    QProgressBar *m_progress;
};
