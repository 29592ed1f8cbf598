/*
 * Builds the pager window, keeps its place and hide time in the settings, and paints it either
 * plain or with a skin. Showing and hiding are separate steps: showCall stops the countdown, and
 * restartClosing has to follow if the window is to hide by itself. Start-up, dragging and showCall
 * share one stored position, so the pager reappears where it was last dropped.
 */
#include "TfrmTrayPager.h"

#include "foundation/RegistryToolbox.h"
#include "widgets/Pictures.h"
#include "widgets/WindowShape.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

namespace {
const QString kTop = QStringLiteral("TrayPagerPosTop");
const QString kLeft = QStringLiteral("TrayPagerPosLeft");
const QString kHideTime = QStringLiteral("TrayHideTime");
} // namespace

TfrmTrayPager::TfrmTrayPager(RegistryToolbox &settings, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TrayPager"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kWidth, kHeight);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(6, 3, 3, 3);
    layout->setSpacing(1);
    auto *phone = new QLabel(this);
    phone->setObjectName(QStringLiteral("PhoneImage"));
    phone->setPixmap(Pictures::telephonePicture(32));
    layout->addWidget(phone, 0, 0, 2, 1);
    m_number = new QLabel(this);
    QFont bold = m_number->font();
    bold.setBold(true);
    m_number->setFont(bold);
    layout->addWidget(m_number, 0, 1);
    m_description = new QLabel(this);
    layout->addWidget(m_description, 1, 1, 1, 2);
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("PagerClose"));
    m_close->setIcon(Pictures::closeIcon());
    m_close->setIconSize(QSize(12, 12));
    m_close->setToolTip(tr("Zamknij"));
    m_close->setAutoRaise(true);
    layout->addWidget(m_close, 0, 2, Qt::AlignTop | Qt::AlignRight);
    layout->setColumnStretch(1, 1);
    connect(m_close, &QToolButton::clicked, this, &QWidget::hide);

    m_hideMs = m_settings.readInteger(kHideTime, kDefaultHideMs);
    m_closing.setSingleShot(true);
    // The timer runs 100 ms longer than the stored time, so the default of 5000 gives 5100;
    // setHideTimeSeconds must keep the same margin.
    m_closing.setInterval(m_hideMs + 100);
    connect(&m_closing, &QTimer::timeout, this, &QWidget::hide);

    const QSize screen = screenSize();
    const QPoint fallback = defaultPosition(screen);
    m_stored = validPosition(
        QPoint(m_settings.readInteger(kLeft, fallback.x()), m_settings.readInteger(kTop, fallback.y())), screen);
    move(m_stored);
}

QPoint TfrmTrayPager::defaultPosition(const QSize &screen)
{
    return QPoint(screen.width() - 280, screen.height() - 100);
}

QPoint TfrmTrayPager::validPosition(const QPoint &stored, const QSize &screen)
{
    // One bad coordinate discards both. On a 1024x768 screen x may be 0 to 974 and y 0 to 738, so
    // a stored (980, 100) becomes (744, 668).
    const bool offScreen =
        stored.y() < 0 || stored.y() > screen.height() - 30 || stored.x() < 0 || stored.x() > screen.width() - 50;
    return offScreen ? defaultPosition(screen) : stored;
}

int TfrmTrayPager::hideTimeFromField(int seconds)
{
    // Negative values count as one second too: -3 gives 1000, 7 gives 7000.
    return (seconds <= 0 ? 1 : seconds) * 1000;
}

QSize TfrmTrayPager::screenSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The size covers the whole primary screen, taskbar included; the fixed size serves when Qt
    // reports no screen.
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

void TfrmTrayPager::showCall(const QString &number, const QString &description)
{
    m_number->setText(number);
    m_description->setText(description);
    // A countdown left from an earlier call would otherwise hide the new one too early.
    m_closing.stop();
    move(m_stored);
    show();
    raise();
}

void TfrmTrayPager::setSkinLook(bool on)
{
    m_skinLook = on;
    if (!on) {
        m_skin = QPixmap();
        clearMask();
    } else {
        m_skin = Pictures::pagerBackground(size(), devicePixelRatioF());
        // A widget mask is measured in logical pixels, hence the ratio 1.0 here, while the painted
        // picture uses the screen's own ratio to stay sharp.
        setMask(WindowShape::forClass(staticMetaObject,
                                      [this] { return Pictures::pagerBackground(size(), 1.0).toImage(); }));
    }
    update();
}

void TfrmTrayPager::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_skinLook) {
        p.drawPixmap(0, 0, m_skin);
        return;
    }
    p.fillRect(rect(), QColor(0xFD, 0xF6, 0xD8));
    p.setPen(QColor(0x8A, 0x7B, 0x3C));
    // A one-pixel outline is drawn one pixel past the rectangle's right and bottom edges, so
    // without the adjustment those two sides would fall outside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TfrmTrayPager::restartClosing()
{
    m_closing.start();
}

void TfrmTrayPager::setHideTimeSeconds(int seconds)
{
    m_hideMs = hideTimeFromField(seconds);
    m_settings.writeInteger(kHideTime, m_hideMs);
    m_closing.setInterval(m_hideMs + 100);
}

void TfrmTrayPager::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(*event, *this);
    QWidget::mousePressEvent(event);
}

void TfrmTrayPager::mouseMoveEvent(QMouseEvent *event)
{
    // No target means that this movement does not drag the window, which then stays put.
    if (const auto target = m_drag.target(*event, *this, QRect(QPoint(0, 0), screenSize())))
        move(*target);
}

void TfrmTrayPager::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A plain click leaves the window at its stored place, so it neither writes the settings nor
    // emits the signal.
    if (event->button() != Qt::LeftButton || pos() == m_stored)
        return;
    m_stored = pos();
    m_settings.writeInteger(kTop, m_stored.y());
    m_settings.writeInteger(kLeft, m_stored.x());
    emit positionStored(m_stored);
}
