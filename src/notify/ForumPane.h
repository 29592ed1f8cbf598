#pragma once

#include <QWidget>

class Forum;
class QLineEdit;
class QPushButton;
class QTextEdit;

// "Forum": the lines of the users' chat as they arrive (the time and the sender in
// blue, the text in black), and the edit and "Wyślij" button that send the user's
// own line.
class ForumPane : public QWidget
{
    Q_OBJECT
public:
    // A pane holding more characters than this is emptied before the next line.
    static constexpr int kClearAbove = 65000;

    explicit ForumPane(Forum &forum, QWidget *parent = nullptr);

    QTextEdit *lines() const { return m_lines; }
    QLineEdit *edit() const { return m_edit; }
    QPushButton *sendButton() const { return m_send; }

    // Appends one line and scrolls to it. Inserted as plain text: a name or text
    // holding markup shows it as written.
    void showLine(const QString &time, const QString &name, const QString &text);

private:
    // Sends what the edit holds, then empties it; an empty edit sends nothing.
    void sendEdit();
    // Characters in the pane, line breaks counted.
    int shownCharacters() const;

    Forum &m_forum;
    QTextEdit *m_lines = nullptr;
    QLineEdit *m_edit = nullptr;
    QPushButton *m_send = nullptr;
};
