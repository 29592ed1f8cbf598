#pragma once

#include "foundation/SettingKey.h"
#include "widgets/WindowDrag.h"

#include <QColor>
#include <QSize>
#include <QStringList>
#include <QWidget>

class MessageWindowCount;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QToolButton;
class Settings;

// The message window: a small borderless window, always on top and with a
// taskbar button of its own, that shows a note, a reminder, a message or an SMS.
// The frame is common to every kind: a title bar with the title and the date,
// the "Kto" line, the text (a read-only view while reading, a plain edit while
// writing), the group line and the action button (save, reply or send), in the
// colours of the kind's scheme. The window counts itself among the open message
// windows and takes its place by the cascade; what its action does belongs to
// whoever opened it (actionRequested).
class TFormWiadomosc : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Note = 0, Reminder = 1, Message = 2, Sms = 3 };
    // SMS: received or new.
    enum class Direction { Received = 0, New = 1 };

    struct Scheme
    {
        QColor background;
        QColor bar;
    };

    static constexpr QSize kSize{395, 206};
    static constexpr int kRecipientSlots = 64;
    static constexpr int kSchemeCount = 5;

    // 0 yellow, 1 pink, 2 blue, 3 green, 4 white; another index is taken as 0.
    static Scheme scheme(int index);
    // The longest text the edit takes for the kind.
    static int maxLength(Kind kind);
    // A text as the reading view shows it: web addresses become links, the rest stays as typed.
    static QString linkedHtml(const QString &text);
    // The name a message from the CTI server itself shows.
    static QString serverName();

    TFormWiadomosc(Kind kind, MessageWindowCount &count, Settings &settings, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }
    // User ids; empty slots are skipped. Slot 0 also holds the sender of a received message.
    QStringList &recipients() { return m_recipients; }
    // The contact whose note the window holds, and its base (1 own, 2 central).
    QString contactId() const { return m_contactId; }
    int noteMode() const { return m_noteMode; }
    void setContact(const QString &contactId, int noteMode);

    void setTitle(const QString &text);
    void setWho(const QString &text);
    void setDate(const QString &text);
    void setGroup(const QString &text);
    void setActionText(const QString &text);
    // The action and the group controls.
    void setActionEnabled(bool enabled);

    // Reading shows the text in the read-only view; writing in the plain edit.
    bool isComposing() const { return m_composing; }
    void setComposing(bool composing);
    void setText(const QString &text);
    QString text() const;

    // Takes the next place of the cascade, shows the window, puts the caret at the
    // start of the text and scrolls the text to its end.
    void showPlaced();
    // Builds what showing needs while the window is still hidden (its platform
    // window, style and layout), so that a window kept ready shows at once.
    void prepare();
    // The colours of the kind's scheme as the settings say now.
    void applyScheme();

    QLabel *titleLabel() const { return m_title; }
    QLabel *whoLabel() const { return m_who; }
    QLabel *dateLabel() const { return m_date; }
    QLabel *groupLabel() const { return m_groupLabel; }
    QPlainTextEdit *editor() const { return m_edit; }
    QTextBrowser *view() const { return m_view; }
    QPushButton *actionButton() const { return m_action; }
    QPushButton *groupButton() const { return m_groupButton; }
    QToolButton *closeButton() const { return m_close; }
    QWidget *titleBar() const { return m_titleBar; }

signals:
    // The action button or Ctrl+S.
    void actionRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *buildTitleBar();
    QWidget *buildText();
    QWidget *buildBottomRow();
    QToolButton *scrollArrow(Qt::ArrowType arrow, int lines);
    void scrollLines(int lines);
    bool handleKey(const QKeyEvent &event);
    void triggerAction();
    void keepWithinLimit();
    const IntKey &positionKeyX() const;
    const IntKey &positionKeyY() const;
    QRect screenArea() const;

    Kind m_kind;
    MessageWindowCount &m_count;
    Settings &m_settings;
    Direction m_direction = Direction::Received;
    QStringList m_recipients;
    QString m_contactId;
    int m_noteMode = 0;
    bool m_composing = false;
    bool m_counted = false;
    bool m_placed = false;
    int m_maxLength;

    QWidget *m_stripe = nullptr;
    QWidget *m_titleBar = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_date = nullptr;
    QToolButton *m_close = nullptr;
    QLabel *m_who = nullptr;
    QStackedWidget *m_text = nullptr;
    QTextBrowser *m_view = nullptr;
    QToolButton *m_scrollUp = nullptr;
    QToolButton *m_scrollDown = nullptr;
    QPlainTextEdit *m_edit = nullptr;
    QLabel *m_groupLabel = nullptr;
    QPushButton *m_groupButton = nullptr;
    QPushButton *m_action = nullptr;
    WindowDrag m_drag;
};
