/*
 * Runs the dialog that edits one speed-dial button. edit() remembers the position and fills the
 * fields, accept() checks them and hands them to the table, and the table's answer decides whether
 * the dialog closes. The call mode is asked at each key press and at saving, so a switch between
 * CTI and VoIP takes effect while the dialog exists. The window position is read once in the
 * constructor and written back on hiding.
 */
#include "TNumerSkroconyDlg.h"

#include "FastDialTable.h"

#include "foundation/CallMode.h"
#include "foundation/ClientKeys.h"
#include "foundation/MessageBoxService.h"
#include "foundation/Settings.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// A first run places the dialog in the middle of the screen.
QPoint screenMiddle(const QSize &size)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    // On a 1920x1080 area starting at 0,0, a 300x200 dialog has its corner moved 150 left and 100
    // up from the centre.
    return screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2);
}

} // namespace

TNumerSkroconyDlg::TNumerSkroconyDlg(FastDialTable &table, CallMode &mode, Settings &settings, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , m_table(table)
    , m_mode(mode)
    , m_settings(settings)
    , m_caption(tr("Ostrel"))
{
    setObjectName(QStringLiteral("TNumerSkroconyDlg"));
    setWindowTitle(tr("Numery skrócone"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("EdNazwa"));
    m_name->setMaxLength(kNameLength);
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("EdNumer"));
    m_number->setMaxLength(kNumberLength);
    m_number->setToolTip(tr("Numery zewnętrzne: numer kierunkowy i numer abonenta.\n"
                            "Pozostałe numery: bez zera na początku."));
    // Lets eventFilter() see the key presses before the field does, so a refused character never
    // appears in it.
    m_number->installEventFilter(this);
    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QStringLiteral("LabelPrompt"));
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Anuluj"), this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Proszę wprowadzić:"), this), 0, 0, 1, 2);
    layout->addWidget(m_prompt, 1, 0, 1, 2);
    layout->addWidget(new QLabel(tr("Nazwa"), this), 2, 0);
    layout->addWidget(m_name, 2, 1);
    layout->addWidget(new QLabel(tr("Numer"), this), 3, 0);
    layout->addWidget(m_number, 3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 4, 0, 1, 2);
    connect(m_ok, &QPushButton::clicked, this, &TNumerSkroconyDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &TNumerSkroconyDlg::reject);

    // Taken after the layout is filled, because sizeHint() depends on the widgets in it.
    const QPoint middle = screenMiddle(sizeHint());
    m_storedPosition = QPoint(settings.get(Keys::NumerSkroconyPositionLeft, middle.x()),
                              settings.get(Keys::NumerSkroconyPositionTop, middle.y()));
    move(m_storedPosition);
}

QString TNumerSkroconyDlg::promptFor(const QString &name, const QString &number)
{
    // Equal means both empty or both filled, and then both are asked for. Otherwise the prompt
    // names the missing one: with "Jan" and no number it asks for the number.
    if (name.isEmpty() == number.isEmpty())
        return tr("Nazwę i numer użytkownika");
    return name.isEmpty() ? tr("Nazwę użytkownika") : tr("Numer użytkownika");
}

bool TNumerSkroconyDlg::allowedInNumber(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral(".#,*p").contains(c);
}

void TNumerSkroconyDlg::edit(int position, const QString &name, const QString &number)
{
    // accept() saves to this position, so it has to be set before the user can press OK.
    m_position = position;
    m_name->setText(name);
    m_number->setText(number);
    refreshPrompt();
    show();
    raise();
    activateWindow();
    // Repeats what showEvent() does, because a dialog that is already visible gets no new show
    // event when edit() is called for another button.
    m_name->setFocus();
    m_name->end(false);
}

void TNumerSkroconyDlg::accept()
{
    const QString name = m_name->text();
    const QString number = m_number->text();
    // Only a half-filled pair is refused. Two empty fields pass and clear the button in the table.
    if (name.isEmpty() != number.isEmpty()) {
        MessageBoxService::ask(tr("Ostrel"), tr("Wypełnij pola numer oraz nazwa."),
                               MessageBoxService::Icon::Information);
        return;
    }
    switch (m_table.saveFromDialog(m_position, name, number, m_mode.isVoip())) {
    // The base call is what hides the dialog; the other results skip it, so the typed text stays
    // for correction.
    case FastDialTable::Saved::Saved: QDialog::accept(); break;
    case FastDialTable::Saved::Duplicate:
        MessageBoxService::ask(m_caption, tr("Numer telefonu znajduje się już wśród numerów skróconych"),
                               MessageBoxService::Icon::Information);
        break;
    case FastDialTable::Saved::StoreFailed: // the table has told the user; the dialog keeps the entry
        break;
    }
}

bool TNumerSkroconyDlg::event(QEvent *event)
{
    // The prompt does not follow the typing; it is brought up to date when the window becomes
    // active again, for example after another window had the focus.
    if (event->type() == QEvent::WindowActivate)
        refreshPrompt();
    return QDialog::event(event);
}

// CTI mode: a typed character that is no part of a telephone number is dropped;
// editing keys and shortcuts carry control characters and pass.
bool TNumerSkroconyDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_number && event->type() == QEvent::KeyPress && !m_mode.isVoip()) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        // Returning true swallows the key. Only the first character of the event's text is tested,
        // and keys without text, such as the arrows, pass.
        if (!text.isEmpty() && text.at(0).isPrint() && !allowedInNumber(text.at(0)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TNumerSkroconyDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_name->setFocus();
    m_name->end(false);
}

void TNumerSkroconyDlg::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Hiding is common to OK, cancel and closing, so the position is kept whichever way the dialog
    // goes.
    storePosition();
}

void TNumerSkroconyDlg::refreshPrompt()
{
    m_prompt->setText(promptFor(m_name->text(), m_number->text()));
}

// Only a coordinate that moved is written.
void TNumerSkroconyDlg::storePosition()
{
    const QPoint now = pos();
    if (now.x() != m_storedPosition.x())
        m_settings.set(Keys::NumerSkroconyPositionLeft, now.x());
    if (now.y() != m_storedPosition.y())
        m_settings.set(Keys::NumerSkroconyPositionTop, now.y());
    // Becomes the base for the next comparison, since the same dialog is shown and hidden
    // repeatedly.
    m_storedPosition = now;
}
