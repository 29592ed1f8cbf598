/*
 * A small console that echoes a typed command into a read-only memo and passes it to the protocol
 * object. The button and the Enter key take the same path.
 */
#include "TFormTestCTICommands.h"

#include "CtiProtocol.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Qt::Window gives it a window of its own even with a parent. The protocol is held by reference
// and must outlive this window.
TFormTestCTICommands::TFormTestCTICommands(CtiProtocol &protocol, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_protocol(protocol)
    , m_editCommand(new QLineEdit(this))
    , m_memoDebug(new QPlainTextEdit(this))
    , m_buttonSend(new QPushButton(tr("Wyślij"), this))
{
    setWindowTitle(tr("Test komend CTI"));
    m_editCommand->setObjectName(QStringLiteral("EditCommand"));
    m_memoDebug->setObjectName(QStringLiteral("MemoDebug"));
    m_memoDebug->setReadOnly(true);
    m_buttonSend->setObjectName(QStringLiteral("ButtonSend"));

    auto *row = new QHBoxLayout;
    row->addWidget(m_editCommand, 1);
    row->addWidget(m_buttonSend);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_memoDebug, 1);
    resize(480, 300);

    connect(m_buttonSend, &QPushButton::clicked, this, &TFormTestCTICommands::ButtonSendClick);
    connect(m_editCommand, &QLineEdit::returnPressed, this, &TFormTestCTICommands::ButtonSendClick);
}

// The echo is written before sending, so the memo shows what was typed, not proof that it went
// out. The line end is added here; an empty field sends just "\r\n".
void TFormTestCTICommands::ButtonSendClick()
{
    const QString text = m_editCommand->text();
    m_memoDebug->appendPlainText(QStringLiteral("> ") + text);
    m_protocol.sendCmd(text + QStringLiteral("\r\n"));
}
