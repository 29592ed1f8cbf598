/*
 * Shows forum lines in a read-only box and passes what the user types to Forum. Return and the
 * button both lead to sendEdit(), while lineReceived leads to showLine(). A sent text is not added
 * to the box here; it appears when Forum reports it as received.
 */
#include "ForumPane.h"

#include "Forum.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QTextCharFormat coloured(Qt::GlobalColor colour)
{
    QTextCharFormat format;
    format.setForeground(QColor(colour));
    return format;
}

} // namespace

ForumPane::ForumPane(Forum &forum, QWidget *parent)
    : QWidget(parent)
    , m_forum(forum)
{
    m_lines = new QTextEdit(this);
    m_lines->setObjectName(QStringLiteral("MemoForum"));
    m_lines->setReadOnly(true);
    m_lines->setAcceptRichText(false);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("EditForum"));
    // The same limit at which Forum::command() cuts, so text typed here is not shortened on
    // sending.
    m_edit->setMaxLength(Forum::kWrittenLimit);
    m_send = new QPushButton(tr("Wyślij"), this);
    m_send->setObjectName(QStringLiteral("btnForum"));

    auto *input = new QHBoxLayout;
    input->addWidget(m_edit, 1);
    input->addWidget(m_send);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lines, 1);
    layout->addLayout(input);

    connect(m_edit, &QLineEdit::returnPressed, this, &ForumPane::sendEdit);
    connect(m_send, &QPushButton::clicked, this, &ForumPane::sendEdit);
    connect(&forum, &Forum::lineReceived, this, &ForumPane::showLine);
}

void ForumPane::showLine(const QString &time, const QString &name, const QString &text)
{
    // Checked before the insertion, so the box can exceed the limit by one line until the next
    // arrives.
    if (shownCharacters() > kClearAbove)
        m_lines->clear();
    // A separate cursor inserts at the end wherever the user has clicked or selected.
    QTextCursor cursor(m_lines->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("%1 [%2]: ").arg(time, name), coloured(Qt::blue));
    cursor.insertText(text, coloured(Qt::black));
    cursor.insertBlock();
    // ensureCursorVisible() follows the box's own cursor, so that one has to be moved to the end
    // first.
    m_lines->setTextCursor(cursor);
    m_lines->ensureCursorVisible();
}

void ForumPane::sendEdit()
{
    if (m_edit->text().isEmpty())
        return;
    m_forum.send(m_edit->text());
    m_edit->clear();
}

int ForumPane::shownCharacters() const
{
    // The document counts one paragraph separator past the last line.
    return m_lines->document()->characterCount() - 1;
}
