/*
 * Shows a call in a small frameless window and passes the user's answer to the VoIP module.
 * showCall fills the labels, sets the countdown, centres the window and starts the timer, whose
 * ticks decide when it goes away. The answer and reject buttons, the close button, Escape and the
 * countdown all finish in close. Closing also destroys the object, so a pointer to it must not be
 * used afterwards.
 */
#include "TVOIPWndMessage.h"

#include "VoipModule.h"

#include "telephony/CallInfo.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

TVOIPWndMessage::TVOIPWndMessage(VoipModule &voip, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_voip(voip)
{
    setObjectName(QStringLiteral("TVOIPWndMessage"));
    // Because of this the window must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    // The object names are the keys by which showCall finds its labels, so a name changed here
    // must change there too.
    top->addWidget(addLabel(QStringLiteral("m_strCallData"), false), 1);
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("m_btnClose"));
    m_close->setText(QStringLiteral("×"));
    m_close->setAutoRaise(true);
    top->addWidget(m_close);
    layout->addLayout(top);
    layout->addWidget(addLabel(QStringLiteral("m_strCallNumber"), true));
    layout->addWidget(addLabel(QStringLiteral("m_strUserName"), true));
    layout->addWidget(addLabel(QStringLiteral("m_strZip"), false));
    layout->addWidget(addLabel(QStringLiteral("m_strCity"), false));
    layout->addWidget(addLabel(QStringLiteral("m_strStreet"), false));
    auto *buttons = new QHBoxLayout;
    m_ok = new QToolButton(this);
    m_ok->setObjectName(QStringLiteral("m_btnOK"));
    m_ok->setText(tr("Odbierz"));
    m_ok->setToolTip(tr("Odbierz połączenie"));
    m_cancel = new QToolButton(this);
    m_cancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_cancel->setText(tr("Odrzuć"));
    m_cancel->setToolTip(tr("Odrzuć połączenie"));
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    connect(m_ok, &QToolButton::clicked, this, [this] {
        m_voip.acceptFromPopup();
        // The deletion after close is deferred, so the buttons are disabled to keep a second click
        // from answering again.
        disableButtons();
        close();
    });
    connect(m_cancel, &QToolButton::clicked, this, [this] {
        m_voip.rejectFromPopup();
        disableButtons();
        close();
    });
    // Only closes: the call is neither accepted nor rejected.
    connect(m_close, &QToolButton::clicked, this, &QWidget::close);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &TVOIPWndMessage::tick);
}

QLabel *TVOIPWndMessage::addLabel(const QString &name, bool bold)
{
    auto *label = new QLabel(this);
    label->setObjectName(name);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QLabel *TVOIPWndMessage::label(const QString &name) const
{
    // Null for a name that no label has.
    return findChild<QLabel *>(name);
}

void TVOIPWndMessage::showCall(const QString &when, const QString &caller, const CallInfo &info)
{
    label(QStringLiteral("m_strCallData"))->setText(when);
    label(QStringLiteral("m_strCallNumber"))->setText(caller);
    label(QStringLiteral("m_strUserName"))->setText(info[CallInfo::Name]);
    label(QStringLiteral("m_strZip"))->setText(info[CallInfo::PostalCode]);
    label(QStringLiteral("m_strCity"))->setText(info[CallInfo::City]);
    label(QStringLiteral("m_strStreet"))->setText(info[CallInfo::Street]);
    // A second showCall on the same window starts the full count again.
    m_countdown = VoipModule::kPopupTicks;
    // Aligns the two centres: an area of 1920 by 1040 at the origin has its centre at (959, 519),
    // the window's is (170, 95), so it moves to (789, 424).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_timer.start();
    show();
}

void TVOIPWndMessage::tick()
{
    // A countdown of 3 passes two ticks and acts on the third.
    if (--m_countdown > 0)
        return;
    // Renewed as long as the call is pending, so the window goes at most five ticks after the
    // ringing ends.
    if (m_voip.incomingPending() && isVisible()) {
        m_countdown = kRingingMoreTicks;
        return;
    }
    // Stopped before closing so that no further tick comes while the deletion is waiting.
    m_timer.stop();
    close();
}

void TVOIPWndMessage::disableButtons()
{
    m_ok->setEnabled(false);
    m_cancel->setEnabled(false);
}

void TVOIPWndMessage::keyPressEvent(QKeyEvent *event)
{
    // Leaves the call as it is, like the close button.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TVOIPWndMessage::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(*event, *this);
}

void TVOIPWndMessage::mouseMoveEvent(QMouseEvent *event)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen to ask, a square of 16384 pixels a side serves as the area.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
    // Without a target the window stays where it is.
    if (const auto target = m_drag.target(*event, *this, area))
        move(*target);
}
