/*
 * A frameless popup that stays on top, shows one call and closes itself after a countdown. The
 * constructor builds named labels and starts a one-second clock; showCall fills the labels by
 * name, arms the countdown and shows the window, and tick counts down until it closes. Escape and
 * the close button end it earlier. Closing deletes the object, so a plain pointer to it must not
 * be used afterwards.
 */
#include "TCTIWndMessage.h"

#include "telephony/CallInfo.h"
#include "widgets/Pictures.h"
#include "widgets/WindowShape.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

TCTIWndMessage::TCTIWndMessage(bool skinLook, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_skinLook(skinLook)
{
    setObjectName(QStringLiteral("CTIWndMessage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    if (m_skinLook) {
        m_background = Pictures::popupBackground(size(), devicePixelRatioF());
        // A mask is given in logical pixels, so the outline comes from the picture at ratio 1.0,
        // while the painted background uses the screen's own ratio.
        setMask(WindowShape::forClass(staticMetaObject,
                                      [this] { return Pictures::popupBackground(size(), 1.0).toImage(); }));
    }

    auto *phone = new QLabel(this);
    phone->setObjectName(QStringLiteral("PhoneImage"));
    phone->setPixmap(Pictures::telephonePicture(32, m_skinLook));
    phone->setGeometry(14, 6, 32, 32);

    // The date stands in the header band beside the telephone; the call below it.
    QLabel *when = addLabel(QStringLiteral("DateTime"), false);
    when->setGeometry(56, 12, 250, 20);
    if (m_skinLook)
        when->setStyleSheet(QStringLiteral("color: white;"));
    int top = 52;
    // The names are the keys by which showCall finds the labels: renaming one here alone makes
    // label() return null there. Tops run 52, 77, 102, 127, 152, so the last label ends at 174
    // within the height of 192.
    for (const auto &[name, bold] :
         {std::pair{"Number", false}, {"Name", false}, {"PostalCode", true}, {"City", true}, {"Street", true}}) {
        addLabel(QString::fromLatin1(name), bold)->setGeometry(20, top, kWidth - 40, 22);
        top += 25;
    }

    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("CloseImage"));
    m_close->setIcon(Pictures::closeIcon());
    m_close->setIconSize(QSize(16, 16));
    m_close->setAutoRaise(true);
    m_close->setToolTip(tr("Zamknij"));
    m_close->setGeometry(314, 18, 18, 18);
    connect(m_close, &QToolButton::clicked, this, &QWidget::close);

    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &TCTIWndMessage::tick);
    m_clock.start();
}

void TCTIWndMessage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_skinLook) {
        p.drawPixmap(0, 0, m_background);
        return;
    }
    p.fillRect(rect(), palette().window());
    p.fillRect(QRect(0, 0, width(), 44), palette().alternateBase());
    p.setPen(palette().color(QPalette::Mid));
    // A one-pixel pen draws the right and bottom edges just outside the given rectangle; one pixel
    // less keeps the frame inside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

QLabel *TCTIWndMessage::addLabel(const QString &name, bool bold)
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

// Null when no label has that name; the caller must check or pass a name used in the constructor.
QLabel *TCTIWndMessage::label(const QString &name) const
{
    return findChild<QLabel *>(name);
}

void TCTIWndMessage::showCall(const CallInfo &info, const QDateTime &when)
{
    label(QStringLiteral("DateTime"))->setText(when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    label(QStringLiteral("Number"))->setText(info[CallInfo::Number]);
    label(QStringLiteral("Name"))->setText(info[CallInfo::Name]);
    label(QStringLiteral("PostalCode"))->setText(info[CallInfo::PostalCode]);
    label(QStringLiteral("City"))->setText(info[CallInfo::City]);
    label(QStringLiteral("Street"))->setText(info[CallInfo::Street]);
    // Sets the countdown back to the full 30 ticks, but the clock runs on, so the window stays
    // between 29 and 30 seconds after the last call event.
    arm(kCallTicks);
    show();
    raise();
}

void TCTIWndMessage::tick()
{
    // Armed with 30, the counter falls to 1 in 29 ticks and the thirtieth closes. A window never
    // armed starts at 1 and closes on its first tick.
    if (m_lifetimeTicks <= 1) {
        m_clock.stop();
        close();
        return;
    }
    --m_lifetimeTicks;
}

void TCTIWndMessage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TCTIWndMessage::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(*event, *this);
    QWidget::mousePressEvent(event);
}

// Dragged like the pager; the place is not remembered.
void TCTIWndMessage::mouseMoveEvent(QMouseEvent *event)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The limits are the primary screen's size placed at the origin, with a fixed size when there
    // is no screen.
    const QSize area = screen ? screen->geometry().size() : QSize(1024, 768);
    if (const auto target = m_drag.target(*event, *this, QRect(QPoint(0, 0), area)))
        move(*target);
}
