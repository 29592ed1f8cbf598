/*
 * Shows one incoming call as a row of labels, a note and two pictures. The constructor fixes the
 * size and build() creates the widgets once; after that fill() rewrites their contents from a call
 * as often as needed. fill() writes the plain values first and then lets showStatus() replace or
 * clear some of them according to the call's status. The blink timer is started and stopped only
 * there. A double click on the close picture goes out as closeRequested() with the id kept by the
 * last fill().
 */
#include "TFrameIncomingCallBase.h"

#include "Phone.h"

#include "widgets/Pictures.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// fill() cuts longer notes: of 1200 characters the first 999 are shown.
constexpr int kNoteLimit = 999;
constexpr int kBlinkMs = 700;
constexpr int kNumberPx = 32;

// Blank parts are dropped before joining, so a missing field leaves no double space: "A ", "" and
// "B" give "A B".
QString joined(std::initializer_list<QString> parts)
{
    QStringList shown;
    for (const QString &part : parts)
        if (!part.trimmed().isEmpty())
            shown.append(part.trimmed());
    return shown.join(u' ');
}

// With pixels at 0 the label keeps its default font size. The object name is what label() searches
// for later.
QLabel *rowLabel(QWidget *parent, const char *name, int pixels = 0, bool bold = false)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    if (pixels > 0)
        font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

TFrameIncomingCallBase::TFrameIncomingCallBase(const QSize &size, int namePx, QWidget *parent)
    : QFrame(parent)
{
    // Must come before build(), which takes a third of width() for the note.
    setFixedSize(size);
    build(namePx);
    m_timerRingingIn = new QTimer(this);
    m_timerRingingIn->setObjectName(QStringLiteral("TimerRingingIn"));
    m_timerRingingIn->setInterval(kBlinkMs);
    connect(m_timerRingingIn, &QTimer::timeout, this, &TFrameIncomingCallBase::blink);
}

void TFrameIncomingCallBase::build(int namePx)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 0);
    outer->setSpacing(2);
    auto *row = new QHBoxLayout;
    m_imageTel = rowLabel(this, "ImageTel");
    m_imageTel->setPixmap(Pictures::telephonePicture(32));
    m_imageTel->setFixedSize(36, 36);
    m_imageTel->setAlignment(Qt::AlignTop);
    m_imageTel->hide();
    // The slot keeps its 36 pixels while the picture inside it is hidden, so the texts do not move
    // sideways as the picture blinks.
    auto *telSlot = new QWidget(this);
    telSlot->setFixedWidth(36);
    m_imageTel->setParent(telSlot);
    row->addWidget(telSlot, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    auto *numbers = new QHBoxLayout;
    m_labelNumerExt = rowLabel(this, "LabelNumerExt", kNumberPx, true);
    m_labelNumerMoj = rowLabel(this, "LabelNumerMoj", 14);
    numbers->addWidget(m_labelNumerExt);
    numbers->addSpacing(12);
    numbers->addWidget(m_labelNumerMoj, 0, Qt::AlignBottom);
    numbers->addStretch(1);
    texts->addLayout(numbers);
    m_labelNumerWaitHold = rowLabel(this, "LabelNumerWaitHold", 14, true);
    m_labelNumerWaitHold->setStyleSheet(QStringLiteral("color: #8b0000"));
    m_labelNazwisko = rowLabel(this, "LabelNazwisko", namePx, true);
    // Two pixels below the name's font, but never under 11: 19 gives 17, and 13 gives 11.
    m_labelDaneAdresowe = rowLabel(this, "LabelDaneAdresowe", qMax(11, namePx - 2));
    for (QLabel *label : {m_labelNumerWaitHold, m_labelNazwisko, m_labelDaneAdresowe})
        texts->addWidget(label);
    texts->addStretch(1);
    row->addLayout(texts, 1);

    m_memoNotatka = new QPlainTextEdit(this);
    m_memoNotatka->setObjectName(QStringLiteral("MemoNotatka"));
    m_memoNotatka->setReadOnly(true);
    m_memoNotatka->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_memoNotatka->setFixedWidth(width() / 3);
    m_memoNotatka->hide();
    row->addWidget(m_memoNotatka);

    m_imageClose = rowLabel(this, "ImageClose");
    m_imageClose->setPixmap(Pictures::closeIcon().pixmap(16, 16));
    m_imageClose->setToolTip(tr("Zamknij (dwuklik)"));
    m_imageClose->setCursor(Qt::PointingHandCursor);
    m_imageClose->installEventFilter(this);
    row->addWidget(m_imageClose, 0, Qt::AlignTop);
    outer->addLayout(row, 1);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("BottomLine"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);
}

// Finds a label by the object name given in build(); an unknown name gives null.
QLabel *TFrameIncomingCallBase::label(const QString &name) const
{
    return findChild<QLabel *>(name);
}

void TFrameIncomingCallBase::fill(const Call &call)
{
    m_callId = call.id();
    // The phone may be null; the referrer is then empty and no waiting number is shown.
    const Phone *phone = call.phone();
    const QString referrer = phone ? phone->referrer() : QString();
    m_labelNumerExt->setText(call.number());
    m_labelNumerMoj->setText(QStringLiteral("--> ") + call.ownNumber());
    // Cleared on each fill, or a text such as "HOLD" from an earlier status would stay.
    // showStatus() may still overwrite the waiting number set below.
    m_labelNumerWaitHold->clear();
    if (phone && !phone->waitingNumber().isEmpty())
        m_labelNumerWaitHold->setText(tr("oczekuje ") + phone->waitingNumber());
    const S_CONTACT &contact = call.contact();
    m_memoNotatka->setPlainText(call.note().left(kNoteLimit));
    m_labelNazwisko->setText(joined({contact.company, contact.name, contact.firstName}));
    m_labelDaneAdresowe->setText(joined({contact.address, contact.postcode, contact.city}));
    showStatus(call, referrer);
    // Decided after showStatus(), because a call returning from hold empties the note there; an
    // earlier check would leave an empty box on the row.
    m_memoNotatka->setVisible(!m_memoNotatka->toPlainText().trimmed().isEmpty());
}

void TFrameIncomingCallBase::showStatus(const Call &call, const QString &referrer)
{
    // Each status starts from a stopped timer and a hidden picture, so Answered and Missed need no
    // work of their own.
    m_timerRingingIn->stop();
    m_imageTel->hide();
    switch (call.status()) {
    case CallStatus::Ringing:
        // The picture stays hidden until the first timeout, about 700 ms later, when blink() sets
        // it.
        m_timerRingingIn->start();
        if (call.number() != call.ownNumber()) {
            if (!referrer.isEmpty())
                m_labelNumerWaitHold->setText(tr("przekazuje: ") + referrer);
        } else {
            // The exchange rings the telephone back with its own number: the held call returns.
            m_labelNumerWaitHold->setText(tr("powrót z HOLD"));
            // The call's number is the own telephone here, so the referrer takes its place, and
            // the contact and note that fill() has just written are dropped.
            m_labelNumerExt->setText(referrer);
            m_memoNotatka->clear();
            m_labelNazwisko->clear();
            m_labelDaneAdresowe->clear();
        }
        break;
    case CallStatus::Talking:
        m_imageTel->show();
        if (!referrer.isEmpty())
            m_labelNumerWaitHold->setText(tr("przekazał: ") + referrer);
        break;
    case CallStatus::OnHold:
        m_timerRingingIn->start();
        m_labelNumerWaitHold->setText(QStringLiteral("HOLD"));
        break;
    case CallStatus::BeingPassed:
        m_imageTel->show();
        m_labelNumerWaitHold->setText(tr("przekazuje: ") + referrer);
        break;
    case CallStatus::Answered:
    case CallStatus::Missed: break;
    }
}

// The time is divided into 700 ms slices and the picture shows in the even ones: 1400 ms is slice
// 2, shown; 2100 ms is slice 3, hidden.
void TFrameIncomingCallBase::blink()
{
    // Every row blinks in step: the phase comes from the clock, not from the row.
    m_imageTel->setVisible((QDateTime::currentMSecsSinceEpoch() / kBlinkMs) % 2 == 0);
}

bool TFrameIncomingCallBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_imageClose && event->type() == QEvent::MouseButtonDblClick) {
        // The row does not remove itself; it only passes on its call id and consumes the double
        // click.
        emit closeRequested(m_callId);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
