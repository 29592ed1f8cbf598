#pragma once

#include <QDialog>

class QLabel;

// Tells the user that no further message window opens: the limit is reached.
class TFormMaxMsgWindows : public QDialog
{
    Q_OBJECT
public:
    explicit TFormMaxMsgWindows(QWidget *parent = nullptr);

    static QString limitText(int openWindows);
    // Shown modally, unless it is already on the screen.
    void showLimit(int openWindows);
    QLabel *textLabel() const { return m_text; }

private:
    QLabel *m_text = nullptr;
};
