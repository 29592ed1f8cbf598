/*
 * The window for a message, SMS, note or reminder, chosen by Kind, with a read-only view and an
 * editor stacked in one place. m_composing decides which of the two text(), setText and scrolling
 * work on, so switching goes through setComposing. Sending or saving is left to the owner, who
 * listens to actionRequested. showPlaced positions the window once and stores the place in the
 * settings, where a drag also leaves it. Showing and closing keep the shared MessageWindowCount in
 * step, guarded by m_counted and m_placed. The window deletes itself on close.
 */
#include "TFormWiadomosc.h"

#include "MessageWindowCount.h"

#include "foundation/ClientKeys.h"
#include "foundation/Settings.h"
#include "widgets/Pictures.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kStripeWidth = 8;

// Qt does not paint a plain child widget's background from its palette unless autoFillBackground
// is on.
void paint(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// While an arrow is held the text moves one line this often.
constexpr int kScrollRepeatMs = 100;

} // namespace

// Turns plain text into HTML with clickable addresses. The text is escaped first, so markup typed
// in a message is shown as written, and the pieces between matches are copied from the escaped
// text. The pre-wrap style keeps line breaks and repeated spaces.
QString TFormWiadomosc::linkedHtml(const QString &text)
{
    // The last character class leaves closing punctuation out of the link: a full stop that ends
    // the sentence stays as text after it.
    static const QRegularExpression address(QStringLiteral(R"((?:https?://|www\.)[^\s<>"]+[^\s<>".,;:!?)\]'])"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString escaped = text.toHtmlEscaped();
    QString html;
    qsizetype done = 0;
    for (auto it = address.globalMatch(escaped); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString shown = match.captured();
        const QString target =
            shown.startsWith(QLatin1String("www."), Qt::CaseInsensitive) ? QStringLiteral("http://") + shown : shown;
        html += escaped.mid(done, match.capturedStart() - done);
        // Both values go in with one arg() call. With two chained calls a percent sequence inside
        // the address, such as %20, could be taken for a place marker.
        html += QStringLiteral("<a href=\"%1\">%2</a>").arg(target, shown);
        done = match.capturedEnd();
    }
    html += escaped.mid(done);
    return QStringLiteral("<div style=\"white-space: pre-wrap\">") + html + QStringLiteral("</div>");
}

TFormWiadomosc::Scheme TFormWiadomosc::scheme(int index)
{
    static const Scheme schemes[kSchemeCount] = {
        {QColor(0xFF, 0xFF, 0xCC), QColor(0xFF, 0xCC, 0x99)}, // Żółty
        {QColor(0xFF, 0xCC, 0xCC), QColor(0xFF, 0x99, 0x99)}, // Różowy
        {QColor(0xCC, 0xFF, 0xFF), QColor(0x99, 0xCC, 0xFF)}, // Niebieski
        {QColor(0xCC, 0xFF, 0xCC), QColor(0x99, 0xCC, 0x99)}, // Zielony
        {QColor(0xFF, 0xFF, 0xFF), QColor(0xA6, 0xCA, 0xF0)}, // Biały
    };
    // A stored index below 0, or at kSchemeCount or above, falls back to the first scheme.
    return schemes[index >= 0 && index < kSchemeCount ? index : 0];
}

int TFormWiadomosc::maxLength(Kind kind)
{
    switch (kind) {
    // A note is stored in a column of 255 characters: the edit takes no more.
    case Kind::Note: return 255;
    case Kind::Sms: return 160;
    case Kind::Reminder:
    case Kind::Message: break;
    }
    // Reminders and messages leave the switch and share this limit.
    return 999;
}

TFormWiadomosc::TFormWiadomosc(Kind kind, MessageWindowCount &count, Settings &settings, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_kind(kind)
    , m_count(count)
    , m_settings(settings)
    , m_recipients(kRecipientSlots)
    , m_maxLength(maxLength(kind))
{
    setObjectName(QStringLiteral("FormWiadomosc"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Wiadomość"));
    setWindowIcon(Pictures::applicationIcon());
    setFixedSize(kSize);

    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_stripe = new QWidget(this);
    m_stripe->setObjectName(QStringLiteral("Stripe"));
    m_stripe->setFixedWidth(kStripeWidth);
    root->addWidget(m_stripe);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(0, 0, 4, 4);
    body->setSpacing(2);
    body->addWidget(buildTitleBar());
    m_who = new QLabel(this);
    m_who->setObjectName(QStringLiteral("Kto"));
    m_who->setContentsMargins(4, 0, 0, 0);
    body->addWidget(m_who);
    body->addWidget(buildText(), 1);
    body->addWidget(buildBottomRow());
    root->addLayout(body, 1);
    // Comes last because it colours the title bar, the stripe and both text widgets, which must
    // exist by then.
    applyScheme();
}

QWidget *TFormWiadomosc::buildTitleBar()
{
    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("TitleBar"));
    auto *row = new QHBoxLayout(m_titleBar);
    row->setContentsMargins(4, 2, 2, 2);
    m_title = new QLabel(m_titleBar);
    m_title->setObjectName(QStringLiteral("Tytul"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    row->addWidget(m_title, 1);
    m_date = new QLabel(m_titleBar);
    m_date->setObjectName(QStringLiteral("Data"));
    row->addWidget(m_date);
    m_close = new QToolButton(m_titleBar);
    m_close->setObjectName(QStringLiteral("Zamknij"));
    m_close->setIcon(Pictures::closeIcon());
    m_close->setIconSize(QSize(12, 12));
    m_close->setToolTip(tr("Zamknij"));
    m_close->setAutoRaise(true);
    row->addWidget(m_close);
    connect(m_close, &QToolButton::clicked, this, &QWidget::close);
    return m_titleBar;
}

QWidget *TFormWiadomosc::buildText()
{
    m_text = new QStackedWidget(this);
    m_view = new QTextBrowser(m_text);
    m_view->setObjectName(QStringLiteral("Tekst"));
    m_view->setOpenExternalLinks(true);
    m_edit = new QPlainTextEdit(m_text);
    m_edit->setObjectName(QStringLiteral("Edycja"));
    m_text->addWidget(m_view);
    m_text->addWidget(m_edit);
    // The text widgets receive the keys while they have the focus; the filter lets Escape and
    // Ctrl+S reach the window first.
    for (QWidget *text : {static_cast<QWidget *>(m_view), static_cast<QWidget *>(m_edit)})
        text->installEventFilter(this);
    connect(m_edit, &QPlainTextEdit::textChanged, this, &TFormWiadomosc::keepWithinLimit);

    auto *area = new QWidget(this);
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(m_text, 1);
    auto *arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    m_scrollUp = scrollArrow(Qt::UpArrow, -1);
    m_scrollDown = scrollArrow(Qt::DownArrow, 1);
    arrows->addWidget(m_scrollUp);
    arrows->addStretch(1);
    arrows->addWidget(m_scrollDown);
    row->addLayout(arrows);
    return area;
}

// With auto-repeat on, a held button emits clicked again and again, so one connection serves both
// a click and holding. Without focus the button does not take the caret away from the editor.
QToolButton *TFormWiadomosc::scrollArrow(Qt::ArrowType arrow, int lines)
{
    auto *button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(kScrollRepeatMs);
    button->setAutoRepeatInterval(kScrollRepeatMs);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, lines] { scrollLines(lines); });
    return button;
}

void TFormWiadomosc::scrollLines(int lines)
{
    QScrollBar *bar = m_composing ? m_edit->verticalScrollBar() : m_view->verticalScrollBar();
    // The bar limits the value to its own range, so scrolling past either end needs no check.
    bar->setValue(bar->value() + lines * bar->singleStep());
}

QWidget *TFormWiadomosc::buildBottomRow()
{
    auto *bottom = new QWidget(this);
    auto *row = new QHBoxLayout(bottom);
    row->setContentsMargins(4, 0, 0, 0);
    m_groupLabel = new QLabel(bottom);
    m_groupLabel->setObjectName(QStringLiteral("Grupa"));
    row->addWidget(m_groupLabel, 1);
    m_groupButton = new QPushButton(tr("Grupa"), bottom);
    m_groupButton->setObjectName(QStringLiteral("GrupaButton"));
    m_groupButton->setFlat(true);
    row->addWidget(m_groupButton);
    m_action = new QPushButton(bottom);
    m_action->setObjectName(QStringLiteral("ZapiszLabel"));
    m_action->setFlat(true);
    row->addWidget(m_action);
    connect(m_action, &QPushButton::clicked, this, &TFormWiadomosc::triggerAction);
    // Only a message is written to a group; a reminder is not answered.
    m_groupButton->setVisible(m_kind == Kind::Message);
    m_action->setVisible(m_kind != Kind::Reminder);
    return bottom;
}

// Notes take their colours from one setting, all other kinds from another. The view and the editor
// are both painted, so switching between them does not change the look.
void TFormWiadomosc::applyScheme()
{
    const IntKey &key = m_kind == Kind::Note ? Keys::KoloryNot : Keys::KoloryWiad;
    const Scheme colours = scheme(m_settings.get(key));
    paint(this, QPalette::Window, colours.background);
    for (QWidget *text : {static_cast<QWidget *>(m_view), static_cast<QWidget *>(m_edit)})
        paint(text, QPalette::Base, colours.background);
    paint(m_titleBar, QPalette::Window, colours.bar);
    paint(m_stripe, QPalette::Window, colours.bar);
}

void TFormWiadomosc::setContact(const QString &contactId, int noteMode)
{
    m_contactId = contactId;
    m_noteMode = noteMode;
}

// clang-format off
// One-line setters of the window's texts: a table reads better.
void TFormWiadomosc::setTitle(const QString &text) { m_title->setText(text); }
void TFormWiadomosc::setDate(const QString &text) { m_date->setText(text); }
void TFormWiadomosc::setGroup(const QString &text) { m_groupLabel->setText(text); }
void TFormWiadomosc::setActionText(const QString &text) { m_action->setText(text); }
// clang-format on

// Nothing is written to the server: a message whose "Kto" names it cannot be answered.
void TFormWiadomosc::setWho(const QString &text)
{
    m_who->setText(text);
    // This and setActionEnabled set the same state, so the later call wins: enabling the action
    // after setWho also enables it for a message from the server.
    if (m_kind == Kind::Message)
        m_action->setEnabled(!text.contains(serverName()));
}

QString TFormWiadomosc::serverName()
{
    return QCoreApplication::translate("TOkno", "Serwer CTI");
}

void TFormWiadomosc::setActionEnabled(bool enabled)
{
    m_action->setEnabled(enabled);
    m_groupButton->setEnabled(enabled);
}

void TFormWiadomosc::setComposing(bool composing)
{
    // The text must be read before m_composing changes, because text() picks its widget by that
    // flag; read afterwards, it would come from the widget being switched to. Going into the
    // editor also cuts it to the limit: an SMS text of 200 characters keeps its first 160.
    const QString kept = text();
    m_composing = composing;
    m_text->setCurrentWidget(composing ? static_cast<QWidget *>(m_edit) : m_view);
    setText(kept);
}

void TFormWiadomosc::setText(const QString &text)
{
    // Only the editor is limited; received text is shown whole, however long.
    if (m_composing)
        m_edit->setPlainText(text.left(m_maxLength));
    else
        m_view->setHtml(linkedHtml(text));
}

QString TFormWiadomosc::text() const
{
    // The view also returns plain text, so the markup added for links does not come back out.
    return m_composing ? m_edit->toPlainText() : m_view->toPlainText();
}

// Typing or pasting past the limit loses what went in last, not the text before it.
void TFormWiadomosc::keepWithinLimit()
{
    // The document counts one character more than the text has, for its closing paragraph mark.
    // With a limit of 160 and 165 characters the excess is 5.
    const int excess = int(m_edit->document()->characterCount() - 1) - m_maxLength;
    if (excess <= 0)
        return;
    QTextCursor cursor = m_edit->textCursor();
    const int end = cursor.position();
    // What was just entered ends at the caret. With an excess of 5 and the caret at 100,
    // characters 95 to 100 go; with the caret at 3 there are too few before it, so the last 5 of
    // the text go instead.
    if (end >= excess) {
        cursor.setPosition(end - excess);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    } else {
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
    }
    // This changes the text and so calls the method again; the excess is then 0 and it returns at
    // once.
    cursor.removeSelectedText();
}

// Reminders remember their place under one pair of keys; notes, messages and SMS share the other.
// The X and Y methods must choose by the same rule, or a place would be put together from two
// windows.
const IntKey &TFormWiadomosc::positionKeyX() const
{
    return m_kind == Kind::Reminder ? Keys::PozycjaWiadX : Keys::PozycjaNotX;
}

const IntKey &TFormWiadomosc::positionKeyY() const
{
    return m_kind == Kind::Reminder ? Keys::PozycjaWiadY : Keys::PozycjaNotY;
}

QRect TFormWiadomosc::screenArea() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// Does beforehand what the first show would otherwise do: styles the children, computes the layout
// and, through winId(), creates the native window, all without making it visible.
void TFormWiadomosc::prepare()
{
    ensurePolished();
    for (QWidget *child : findChildren<QWidget *>())
        child->ensurePolished();
    if (layout())
        layout()->activate();
    winId();
}

void TFormWiadomosc::showPlaced()
{
    // Only the first call picks a place; later ones just show and raise the window where it
    // stands. closeEvent clears the flag and gives the place back.
    if (!m_placed) {
        m_placed = true;
        m_count.placed();
        const QPoint stored(m_settings.get(positionKeyX()), m_settings.get(positionKeyY()));
        const QPoint at = m_count.nextPosition(stored, screenArea().size(), size());
        // The place chosen is stored at once, so the next window using the same keys starts from
        // this one's position.
        m_settings.set(positionKeyX(), at.x());
        m_settings.set(positionKeyY(), at.y());
        move(at);
    }
    show();
    raise();
    QPlainTextEdit *edit = m_edit;
    QTextCursor cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::Start);
    edit->setTextCursor(cursor);
    if (m_composing)
        edit->setFocus();
    QScrollBar *bar = m_composing ? edit->verticalScrollBar() : m_view->verticalScrollBar();
    // Comes after the caret has been moved, as that can scroll the editor to the top. The window
    // opens at the end of the text with the editor's caret at its start.
    bar->setValue(bar->maximum());
}

void TFormWiadomosc::triggerAction()
{
    // Ctrl+S gets here without going through the button, so the disabled state has to be checked
    // again.
    if (m_action->isEnabled())
        emit actionRequested();
}

// Returns true when the key was used, and the callers then stop its handling. Ctrl+S counts as
// used even while the action is disabled, so it does not reach the text widget.
bool TFormWiadomosc::handleKey(const QKeyEvent &event)
{
    if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier) {
        // Deletion on close is deferred to the event loop, so the object still exists while the
        // handlers return.
        close();
        return true;
    }
    // Shift is masked out, so Ctrl+Shift+S works like Ctrl+S, while Ctrl+Alt+S is left to the
    // text.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (event.key() == Qt::Key_S && modifiers == Qt::ControlModifier) {
        triggerAction();
        return true;
    }
    return false;
}

bool TFormWiadomosc::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<const QKeyEvent &>(*event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Takes the keys pressed while the focus is outside the text widgets, and those the text widgets
// pass on unused.
void TFormWiadomosc::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(*event))
        QWidget::keyPressEvent(event);
}

void TFormWiadomosc::showEvent(QShowEvent *event)
{
    // A window can be shown many times, for instance after being hidden, but counts as one open
    // window until it is closed.
    if (!m_counted) {
        m_counted = true;
        m_count.shown();
    }
    QWidget::showEvent(event);
}

// The counts change on closing, never in the destructor: the client that keeps
// them may already be gone when the windows left open are deleted.
void TFormWiadomosc::closeEvent(QCloseEvent *event)
{
    // Clearing each flag with its count keeps a second close from subtracting twice. A window
    // closed before showPlaced gives back no place.
    if (m_counted) {
        m_counted = false;
        m_count.closed();
    }
    if (m_placed) {
        m_placed = false;
        m_count.unplaced();
    }
    QWidget::closeEvent(event);
}

void TFormWiadomosc::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(*event, *this);
    QWidget::mousePressEvent(event);
}

void TFormWiadomosc::mouseMoveEvent(QMouseEvent *event)
{
    // Moves only when the drag helper gives a position; it receives the screen's area with each
    // event.
    if (const auto target = m_drag.target(*event, *this, screenArea()))
        move(*target);
}

void TFormWiadomosc::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Only the left button stores the place, and it does so under this kind's keys, from which
    // showPlaced works out the next window's position.
    if (event->button() != Qt::LeftButton)
        return;
    // Set only when it changed, so a click does not rewrite the settings.
    if (pos().x() != m_settings.get(positionKeyX()))
        m_settings.set(positionKeyX(), pos().x());
    if (pos().y() != m_settings.get(positionKeyY()))
        m_settings.set(positionKeyY(), pos().y());
}
