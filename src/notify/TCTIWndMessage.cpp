#include "TCTIWndMessage.h"

#include "telephony/CallInfo.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

TCTIWndMessage::TCTIWndMessage(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("CTIWndMessage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setStyleSheet(QStringLiteral("#CTIWndMessage { background: #f4f8fc; border: 1px solid #4a6f96; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 18, 30, 12);
    layout->setSpacing(2);
    auto *phone = new QLabel(QStringLiteral("☎"), this);
    QFont big = phone->font();
    big.setPointSizeF(big.pointSizeF() * 2.2);
    phone->setFont(big);
    phone->move(10, 14);
    for (const auto &[name, bold] : {std::pair{"DateTime", false}, {"Number", false}, {"Name", false},
                                     {"PostalCode", true}, {"City", true}, {"Street", true}})
        layout->addWidget(addLabel(QString::fromLatin1(name), bold));
    layout->addStretch(1);
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("CloseImage"));
    m_close->setText(QStringLiteral("×"));
    m_close->setAutoRaise(true);
    m_close->setGeometry(314, 18, 18, 18);
    connect(m_close, &QToolButton::clicked, this, &QWidget::close);

    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &TCTIWndMessage::tick);
    m_clock.start();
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
    arm(kCallTicks);
    show();
    raise();
}

void TCTIWndMessage::tick()
{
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
    const QSize area = screen ? screen->geometry().size() : QSize(1024, 768);
    if (const auto target = m_drag.target(*event, *this, QRect(QPoint(0, 0), area)))
        move(*target);
}
