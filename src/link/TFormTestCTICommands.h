#pragma once

#include <QWidget>

class CtiProtocol;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Developer window: sends a typed command line to the CTI server through the
// ordinary sender, so the link-state rule applies.
class TFormTestCTICommands : public QWidget
{
    Q_OBJECT
public:
    explicit TFormTestCTICommands(CtiProtocol &protocol, QWidget *parent = nullptr);

    QLineEdit *editCommand() const { return m_editCommand; }
    QPlainTextEdit *memoDebug() const { return m_memoDebug; }
    void ButtonSendClick();

private:
    CtiProtocol &m_protocol;
    QLineEdit *m_editCommand;
    QPlainTextEdit *m_memoDebug;
    QPushButton *m_buttonSend;
};
