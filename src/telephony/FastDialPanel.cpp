/*
 * Shows the speed-dial table as 48 button and label pairs and turns the user's clicks into
 * dialling, editing and menu actions. The labels double as the working copy: refresh() writes
 * number, name and user into hint, text and tag, and the click, edit and menu code reads them back
 * from there instead of asking the table. Table and mode changes lead to refresh(), while a
 * one-second timer has the table check the telephones and its lampsChanged signal repaints the
 * lamps. The menu is shared, so its actions rely on the position stored when it was opened.
 */
#include "FastDialPanel.h"

#include "CallControl.h"
#include "CallEvents.h"
#include "FastDialTable.h"
#include "TNumerSkroconyDlg.h"

#include "foundation/CallMode.h"
#include "foundation/ClientKeys.h"
#include "foundation/MessageBoxService.h"
#include "foundation/Settings.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int kColumns = 4;
constexpr int kLampSize = 10;
// The two caption fonts: family and size in 1/96 inch units of 1/8 point.
constexpr int kLargeUnits = 768;
constexpr int kSmallUnits = 672;

QString numbered(const char *name, int position)
{
    return QLatin1String(name) + QString::number(position);
}

} // namespace

FastDialPanel::FastDialPanel(FastDialTable &table, CallControl &control, CallEvents &calls, CallMode &mode,
                             Settings &settings, QWidget *parent)
    : QWidget(parent)
    , m_table(table)
    , m_control(control)
    , m_calls(calls)
    , m_mode(mode)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("FastDialPanel"));
    auto *mainGrid = new QGridLayout(this);
    mainGrid->setContentsMargins(0, 0, 0, 0);
    // The main part fills row by row: position 6 lands in row 1, column 1, counted from zero.
    for (int position = 1; position <= kMainPositions; ++position)
        mainGrid->addWidget(makePosition(position, this), (position - 1) / kColumns, (position - 1) % kColumns);

    // Hidden until the window places and shows it.
    m_side = new QWidget(this);
    m_side->setObjectName(QStringLiteral("PanelRightKonsole"));
    m_side->hide();
    auto *sideGrid = new QGridLayout(m_side);
    sideGrid->setContentsMargins(0, 0, 0, 0);
    // The side part fills column by column instead. Its 32 positions make 16 rows, so 17 starts
    // the first column and 33 (index 16) starts the second at row 0.
    const int sideRows = (kPositions - kMainPositions) / 2;
    for (int position = kMainPositions + 1; position <= kPositions; ++position) {
        const int index = position - kMainPositions - 1;
        sideGrid->addWidget(makePosition(position, m_side), index % sideRows, index / sideRows);
    }

    buildMenu();
    m_dialog = new TNumerSkroconyDlg(table, mode, settings, this);
    // Applying the font ends in refresh(), which writes to all 48 labels, so both loops above must
    // have created them by now.
    applyCaptionFont(settings.get(Keys::FastDialFont));

    m_lampTimer.setObjectName(QStringLiteral("tmrOdswiezPanel"));
    m_lampTimer.setInterval(kLampMs);
    connect(&m_lampTimer, &QTimer::timeout, this, &FastDialPanel::lampTick);
    connect(&table, &FastDialTable::changed, this, &FastDialPanel::refresh);
    connect(&table, &FastDialTable::lampsChanged, this, &FastDialPanel::refreshLamps);
    connect(&mode, &CallMode::changed, this, &FastDialPanel::refresh);
    m_lampTimer.start();
}

QStringList FastDialPanel::captionFontChoices()
{
    return {tr("MS Sans Serif [8] - duży"), tr("Tahoma [7] - mały")};
}

// Half up, so that 96 pixels per inch gives the fonts' nominal sizes.
int FastDialPanel::captionPointSize(int index, int dpi)
{
    const int units = index == 0 ? kLargeUnits : kSmallUnits;
    const int perInch = qMax(1, dpi);
    // Adding half the divisor before the integer division rounds to the nearest size: 672 units at
    // 120 pixels per inch are 5.6 points, and (1344 + 120) / 240 gives 6. The lower bound of 1 on
    // the resolution prevents a division by zero.
    return (2 * units + perInch) / (2 * perInch);
}

QPixmap FastDialPanel::lampPicture(bool red)
{
    QPixmap lamp(kLampSize, kLampSize);
    lamp.fill(Qt::transparent);
    QPainter painter(&lamp);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(red ? QColor(224, 0, 0) : QColor(160, 160, 160));
    // The half-pixel inset keeps the one-pixel outline inside the picture; drawn from 0 to the
    // full size, its outer half would be cut off.
    painter.drawEllipse(QRectF(0.5, 0.5, kLampSize - 1, kLampSize - 1));
    return lamp;
}

void FastDialPanel::setCaptionFont(int index)
{
    m_settings.set(Keys::FastDialFont, index);
    applyCaptionFont(index);
}

void FastDialPanel::setCaption(const QString &caption)
{
    m_dialog->setCaption(caption);
}

QWidget *FastDialPanel::makePosition(int position, QWidget *parent)
{
    auto *cell = new QWidget(parent);
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(2);
    auto *button = new QToolButton(cell);
    button->setObjectName(numbered("FlatSpeedButtonFastDial", position));
    button->setAutoRaise(true);
    button->setIconSize(QSize(kLampSize, kLampSize));
    button->setIcon(lampPicture(false));
    // Tag 0 stands for the grey lamp set just above. The two must agree from the start, because
    // refreshLamps() trusts the tag and skips a button whose tag already matches.
    button->setProperty("tag", 0);
    auto *label = new QLabel(cell);
    label->setObjectName(numbered("LabelFastDial", position));
    label->setTextFormat(Qt::PlainText);
    // Room for a short name; a longer one shows whole in the hint's neighbour, the tooltip.
    label->setMinimumWidth(8 * kLampSize);
    label->setProperty("tag", 0);
    // A plain label has no signals for a double click or a context menu, so the panel watches its
    // events in eventFilter().
    label->installEventFilter(this);
    row->addWidget(button);
    row->addWidget(label, 1);
    connect(button, &QToolButton::clicked, this, [this, position] { clicked(position); });
    // Positions count from 1 and the arrays from 0. button() and label() do not check their
    // argument, so they need a position from 1 to 48 that has been through here.
    m_buttons[size_t(position - 1)] = button;
    m_labels[size_t(position - 1)] = label;
    return cell;
}

void FastDialPanel::buildMenu()
{
    // One menu serves all positions. Its actions look up m_menuPosition when triggered, not when
    // created, so they act on the label the menu was last opened for.
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PanelEditPopup"));
    m_transfer = m_menu->addAction(tr("Przekaż aktualną rozmowę"), this, &FastDialPanel::transfer);
    m_write = m_menu->addAction(tr("Wyślij wiadomość"), this, [this] {
        emit writeToUser(QString::number(label(m_menuPosition)->property("tag").toInt()));
    });
    m_sms = m_menu->addAction(tr("Wyślij SMS"), this, [this] {
        emit smsRequested(label(m_menuPosition)->toolTip(), label(m_menuPosition)->text());
    });
    m_menu->addAction(tr("Edytuj"), this, [this] { edit(m_menuPosition); });
    m_remove =
        m_menu->addAction(tr("Usuń ze skróconych"), this, [this] { m_table.remove(m_menuPosition, m_mode.isVoip()); });
}

void FastDialPanel::applyCaptionFont(int index)
{
    // An index outside the two choices is pulled to the nearest one, for instance 5 to 1, which
    // also covers a value read from the settings.
    m_fontIndex = qBound(0, index, 1);
    m_captionFont = QFont(m_fontIndex == 0 ? QStringLiteral("MS Sans Serif") : QStringLiteral("Tahoma"));
    m_captionFont.setPointSize(captionPointSize(m_fontIndex, logicalDpiY()));
    // The font reaches the labels through showPosition(), so a full refresh is what makes the
    // change visible.
    refresh();
}

// VoIP mode shows the SIP addresses on the main part; the side part keeps its entries.
void FastDialPanel::refresh()
{
    const bool voip = m_mode.isVoip();
    for (int position = 1; position <= kPositions; ++position) {
        // In VoIP mode position 16 is read as a SIP entry and 17 as an ordinary one; bold captions
        // are left out for both parts in that mode.
        const bool sip = voip && position <= kMainPositions;
        const FastDialTable::Position shown = m_table.position(position, sip);
        showPosition(position, shown.caption, shown.hint, shown.tag, !voip && m_table.bold(position));
    }
}

void FastDialPanel::showPosition(int position, const QString &caption, const QString &hint, int tag, bool bold)
{
    QLabel *shown = label(position);
    shown->setText(caption);
    shown->setToolTip(hint);
    shown->setProperty("tag", tag);
    // Bold is set on a copy, so one bold caption does not carry over to the positions drawn after
    // it.
    QFont font = m_captionFont;
    font.setBold(bold);
    shown->setFont(font);
}

// The button's tag remembers the lamp it shows, so the picture changes only when the lamp does.
void FastDialPanel::refreshLamps()
{
    for (int position = 1; position <= kPositions; ++position) {
        const int red = m_table.lampRed(position) ? 1 : 0;
        QToolButton *lamp = button(position);
        if (lamp->property("tag").toInt() != red) {
            lamp->setIcon(lampPicture(red != 0));
            lamp->setProperty("tag", red);
        }
    }
}

void FastDialPanel::lampTick()
{
    // The table gets no tick in VoIP mode. It is also told whether the side panel is visible at
    // this moment, which is false while the panel's window is hidden.
    if (!m_mode.isVoip())
        m_table.lampsTick(m_calls.table(), m_side->isVisible());
}

void FastDialPanel::edit(int position)
{
    // The dialog starts from the label's contents, so in VoIP mode a main position is edited with
    // its SIP entry.
    m_dialog->edit(position, label(position)->text(), label(position)->toolTip());
}

// A position without a number or a name has nothing to dial: it is edited instead.
void FastDialPanel::clicked(int position)
{
    const QString caption = label(position)->text();
    const QString hint = label(position)->toolTip();
    if (caption.isEmpty() || hint.isEmpty())
        edit(position);
    else
        m_control.dial(hint, caption);
}

void FastDialPanel::openMenu(int position, const QPoint &at)
{
    // popup() returns at once and the choice comes later, so the position has to be kept in a
    // member rather than a local variable.
    m_menuPosition = position;
    const bool hasNumber = !label(position)->toolTip().isEmpty();
    if (m_mode.isVoip()) {
        m_transfer->setEnabled(false);
        m_write->setEnabled(false);
        m_sms->setEnabled(false);
    } else {
        // A transfer needs a call in progress: a number in the CTI record and an own telephone off
        // hook. The VoIP record plays no part, as the branch above has already disabled the action
        // in that mode.
        m_transfer->setEnabled(!m_calls.ctiCallInfo()[CallInfo::Number].isEmpty() && m_calls.ownPhoneOffHook());
        // Tag 0 means no user is bound to the position, so there is nobody to write to even when
        // it has a number.
        m_write->setEnabled(hasNumber && label(position)->property("tag").toInt() != 0);
        m_sms->setEnabled(hasNumber);
    }
    m_remove->setEnabled(hasNumber);
    m_menu->popup(at);
}

// The current call goes to the position's number: the dialling window sends ","
// and the number. dial() puts the comma in front itself while an own telephone
// is off hook.
void FastDialPanel::transfer()
{
    const QString hint = label(m_menuPosition)->toolTip();
    // The handset is checked again here because it may have been put down while the menu was open;
    // a hint of 205 is then passed as ",205".
    m_control.dial(m_calls.ownPhoneOffHook() ? hint : QLatin1Char(',') + hint, label(m_menuPosition)->text());
}

int FastDialPanel::positionOf(const QObject *label) const
{
    for (int position = 1; position <= kPositions; ++position)
        if (m_labels[size_t(position - 1)] == label)
            return position;
    // Zero can mean "not one of the labels" because positions start at 1.
    return 0;
}

bool FastDialPanel::eventFilter(QObject *watched, QEvent *event)
{
    const bool dblClick = event->type() == QEvent::MouseButtonDblClick;
    const bool contextMenu = event->type() == QEvent::ContextMenu;
    if (dblClick || contextMenu) {
        const int position = positionOf(watched);
        if (position != 0) {
            if (dblClick)
                edit(position);
            else
                openMenu(position, static_cast<QContextMenuEvent *>(event)->globalPos());
            // Returning true ends the event here, so the label does not handle it as well. Other
            // events, and those of other objects, take the default path below.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FastDialPanel::addFromList(const QString &name, const QString &number, const QString &userId)
{
    // An entry without a number is dropped silently, before the table is asked and without a
    // message box.
    if (number.isEmpty())
        return;
    switch (m_table.add(name, number, userId)) {
    case FastDialTable::Added::Duplicate:
        MessageBoxService::ask(tr("Serwer CTI"), tr("Numer telefonu znajduje się już wśród numerów skróconych"),
                               MessageBoxService::Icon::Information);
        break;
    case FastDialTable::Added::Full:
        MessageBoxService::ask(QString(), tr("Wszystkie pozycje na panelu są zajęte"),
                               MessageBoxService::Icon::Information);
        break;
    case FastDialTable::Added::Added:
    case FastDialTable::Added::StoreFailed: // the table has told the user
        break;
    }
}
