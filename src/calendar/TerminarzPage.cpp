/*
 * Builds the reminder form and the list beside it, and turns the user's actions into calls on the
 * shared Reminders object. The page keeps no copy of the entries: an add, a removal or a new note
 * comes back as the changed signal, which rebuilds the list from the model. A row therefore
 * matches its slot, and the handlers pass row numbers straight on. A tick goes the other way only,
 * from the list widget to the model, and a flag keeps a rebuild from being taken for ticks.
 */
#include "TerminarzPage.h"

#include "Reminders.h"

#include "foundation/MessageBoxService.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The weekday labels over their boxes, Monday to Sunday.
constexpr std::array<const char *, 7> kDayLabels{
    QT_TRANSLATE_NOOP("TerminarzPage", "Pn"), QT_TRANSLATE_NOOP("TerminarzPage", "Wt"),
    QT_TRANSLATE_NOOP("TerminarzPage", "Śr"), QT_TRANSLATE_NOOP("TerminarzPage", "Cz"),
    QT_TRANSLATE_NOOP("TerminarzPage", "Pi"), QT_TRANSLATE_NOOP("TerminarzPage", "So"),
    QT_TRANSLATE_NOOP("TerminarzPage", "Ni"),
};

void inform(const QString &text)
{
    MessageBoxService::ask(TerminarzPage::tr("Ostrel"), text, MessageBoxService::Icon::Information);
}

} // namespace

// The widgets must exist before the last two calls. showMode sets the first visibility, as no
// toggle has been reported yet, and rebuildList shows entries that were loaded before the page was
// connected.
TerminarzPage::TerminarzPage(Reminders &reminders, QWidget *parent)
    : QWidget(parent)
    , m_reminders(reminders)
{
    setObjectName(QStringLiteral("Przypomnienie"));
    today = [] { return QDate::currentDate(); };
    // Cancelling gives back the old note, so the caller needs no separate case for it.
    askNote = [this](const QString &note) {
        bool ok = false;
        const QString answer =
            QInputDialog::getText(this, tr("Edycja notatki do powiadomienia"), QString(), QLineEdit::Normal, note, &ok);
        return ok ? answer : note;
    };
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    left->addWidget(buildModes());
    left->addWidget(new QLabel(tr("Notatka do powiadomienia:"), this));
    m_nota = new QPlainTextEdit(this);
    m_nota->setObjectName(QStringLiteral("NotaMemo"));
    m_nota->installEventFilter(this);
    connect(m_nota, &QPlainTextEdit::textChanged, this, &TerminarzPage::keepNoteClean);
    left->addWidget(m_nota, 1);
    m_dodaj = new QPushButton(tr("Dodaj powiadomienie"), this);
    m_dodaj->setObjectName(QStringLiteral("btnZapiszDoTerminarza"));
    connect(m_dodaj, &QPushButton::clicked, this, &TerminarzPage::addReminder);
    left->addWidget(m_dodaj);
    layout->addLayout(left, 1);
    layout->addWidget(buildList(), 1);
    connect(&m_reminders, &Reminders::changed, this, &TerminarzPage::rebuildList);
    showMode();
    rebuildList();
}

QWidget *TerminarzPage::buildModes()
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    m_dzien = new QRadioButton(tr("Dnia:"), box);
    m_dzien->setObjectName(QStringLiteral("DzienButton"));
    m_dzien->setChecked(true);
    m_tyg = new QRadioButton(tr("W dzień tygodnia:"), box);
    m_tyg->setObjectName(QStringLiteral("TygButton"));
    auto *modes = new QButtonGroup(box);
    modes->addButton(m_dzien);
    modes->addButton(m_tyg);
    // Connected after the first setChecked, so showMode does not run while the pickers are still
    // null. The two buttons exclude each other, so the toggle of one covers both directions.
    connect(m_dzien, &QRadioButton::toggled, this, &TerminarzPage::showMode);

    // Read once, so the date and both times start from the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    m_picker1 = new QDateEdit(now.date(), box);
    m_picker1->setObjectName(QStringLiteral("DateTimePicker1"));
    m_picker1->setCalendarPopup(true);
    m_picker2 = new QTimeEdit(now.time(), box);
    m_picker2->setObjectName(QStringLiteral("DateTimePicker2"));
    m_picker3 = new QTimeEdit(now.time(), box);
    m_picker3->setObjectName(QStringLiteral("DateTimePicker3"));
    m_coTydz = new QCheckBox(tr("Co tydzień"), box);
    m_coTydz->setObjectName(QStringLiteral("CoTydzCB"));

    grid->addWidget(m_dzien, 0, 0);
    grid->addWidget(m_picker1, 0, 1);
    grid->addWidget(m_picker2, 0, 2);
    grid->addWidget(m_tyg, 1, 0);
    grid->addWidget(m_picker3, 1, 2);
    grid->addWidget(buildWeekdays(), 2, 0, 1, 2);
    grid->addWidget(m_coTydz, 2, 2);
    return box;
}

// The labels and boxes share one parent widget, which lets showMode hide them in a single call.
// Column 0 is Monday; its box is named CB1 and is reached through dayBox(1).
QWidget *TerminarzPage::buildWeekdays()
{
    m_weekdays = new QWidget(this);
    auto *grid = new QGridLayout(m_weekdays);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int day = 0; day < 7; ++day) {
        auto *label = new QLabel(tr(kDayLabels.at(std::size_t(day))), m_weekdays);
        label->setAlignment(Qt::AlignCenter);
        auto *check = new QCheckBox(m_weekdays);
        check->setObjectName(QStringLiteral("CB%1").arg(day + 1));
        grid->addWidget(label, 0, day, Qt::AlignCenter);
        grid->addWidget(check, 1, day, Qt::AlignCenter);
        m_days.at(std::size_t(day)) = check;
    }
    return m_weekdays;
}

QWidget *TerminarzPage::buildList()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto *last = new QHBoxLayout;
    m_label29 = new QLabel(box);
    m_label29->setObjectName(QStringLiteral("Label29"));
    m_label30 = new QLabel(box);
    m_label30->setObjectName(QStringLiteral("Label30"));
    last->addWidget(m_label29);
    last->addWidget(m_label30);
    last->addStretch(1);
    column->addLayout(last);
    m_list = new QListWidget(box);
    m_list->setObjectName(QStringLiteral("TerminList"));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QListWidget::itemClicked, this, &TerminarzPage::lineClicked);
    connect(m_list, &QListWidget::itemChanged, this, &TerminarzPage::lineTicked);
    // The menu acts on the current row, so it stays closed when there is none. The position
    // arrives in viewport coordinates and is mapped from there. m_menu is created further down,
    // which is fine because the lambda reads it only when it runs.
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (m_list->currentRow() >= 0)
            m_menu->popup(m_list->viewport()->mapToGlobal(at));
    });
    column->addWidget(m_list, 1);
    m_usun = new QPushButton(tr("Usuń z listy"), box);
    m_usun->setObjectName(QStringLiteral("BitBtn7"));
    connect(m_usun, &QPushButton::clicked, this, &TerminarzPage::removeSelected);
    column->addWidget(m_usun);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("pmTerminarz"));
    QAction *change = m_menu->addAction(tr("Zmień notatkę"));
    change->setObjectName(QStringLiteral("miTerminarzZmienNotatke"));
    connect(change, &QAction::triggered, this, &TerminarzPage::changeSelectedNote);
    return box;
}

// Days count from 1 for Monday to 7 for Sunday, as in QDate::dayOfWeek; any other number gives
// null.
QCheckBox *TerminarzPage::dayBox(int dayOfWeek) const
{
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? m_days.at(std::size_t(dayOfWeek - 1)) : nullptr;
}

// Each mode has its own time picker, so switching back and forth keeps both times.
void TerminarzPage::showMode()
{
    const bool dated = m_dzien->isChecked();
    m_picker1->setVisible(dated);
    m_picker2->setVisible(dated);
    m_weekdays->setVisible(!dated);
    m_picker3->setVisible(!dated);
    m_coTydz->setVisible(!dated);
}

// Returning true ends the key press before the edit sees it. Pasted text does not come as such a
// key press and is handled by keepNoteClean.
bool TerminarzPage::eventFilter(QObject *watched, QEvent *event)
{
    // The note edit refuses "&", the file's separator.
    if (watched == m_nota && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->text() == QLatin1String("&"))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Runs at every change of the text. A paste of 300 characters with one "&" becomes 299 and is then
// cut to 255. Signals are blocked during the replacement so that it does not call this slot again,
// and the cursor is moved because setPlainText puts it at the start.
void TerminarzPage::keepNoteClean()
{
    const QString text = m_nota->toPlainText();
    const QString clean = ReminderList::cleanNote(text);
    if (clean == text)
        return;
    // Pasted text: the separator goes, and the note keeps its length.
    const QSignalBlocker quiet(m_nota);
    m_nota->setPlainText(clean);
    m_nota->moveCursor(QTextCursor::End);
}

// The day boxes and the weekly box are read in both modes; ReminderList::add ignores them for a
// dated reminder. After a refusal the form keeps its contents, so the user can correct them and
// try again.
void TerminarzPage::addReminder()
{
    ReminderList::Draft draft;
    draft.dated = m_dzien->isChecked();
    draft.date = m_picker1->date();
    draft.time = draft.dated ? m_picker2->time() : m_picker3->time();
    for (int day = 1; day <= 7; ++day)
        if (dayBox(day)->isChecked())
            draft.days |= Reminder::dayBit(day);
    draft.weekly = m_coTydz->isChecked();
    draft.note = m_nota->toPlainText();
    switch (m_reminders.add(draft, today())) {
    case ReminderList::AddResult::ListFull: inform(tr("Wszystkie pozycje na liście terminarza są już zajęte")); return;
    case ReminderList::AddResult::NoWeekday: inform(tr("Zaznacz przynajmniej jeden z dni tygodnia")); return;
    case ReminderList::AddResult::Added: break;
    }
    // These labels show the last dated reminder added; a weekday reminder leaves them as they
    // were.
    if (draft.dated) {
        m_label29->setText(QLocale().toString(draft.date, QLocale::ShortFormat));
        m_label30->setText(QLocale().toString(draft.time, QLocale::ShortFormat));
    }
    m_nota->clear();
}

// The rebuild has already run when remove returns, and it keeps the row number, so the entry that
// moved up is now current. After the bottom line is removed no row is current. The list's tooltip
// is cleared because lineClicked may have left the removed note there.
void TerminarzPage::removeSelected()
{
    const int line = m_list->currentRow();
    if (line >= 0 && m_reminders.remove(line))
        m_list->setToolTip(QString());
}

// A cancelled edit writes the same note back, which still saves the file and rebuilds the list.
void TerminarzPage::changeSelectedNote()
{
    const int line = m_list->currentRow();
    if (line < 0 || line >= m_reminders.list().count())
        return;
    m_reminders.setNote(line, askNote(m_reminders.list().at(line).note));
}

void TerminarzPage::rebuildList()
{
    // The items belong to the list while their flags, check state and tooltip are being set, so
    // each step can emit itemChanged. The flag makes lineTicked ignore those signals.
    m_rebuilding = true;
    // Read before clear, which resets the current row.
    const int current = m_list->currentRow();
    m_list->clear();
    const ReminderList &list = m_reminders.list();
    for (int slot = 0; slot < list.count(); ++slot) {
        const Reminder &reminder = list.at(slot);
        // Passing the list to the constructor appends the item and gives the list its ownership.
        auto *item = new QListWidgetItem(ReminderList::lineText(reminder, QLocale()), m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(reminder.enabled ? Qt::Checked : Qt::Unchecked);
        item->setToolTip(reminder.note);
    }
    if (current >= 0 && current < m_list->count())
        m_list->setCurrentRow(current);
    m_rebuilding = false;
}

// The note is shown at once at the pointer and also kept as the tooltip of the whole list, until
// another click or a removal replaces it.
void TerminarzPage::lineClicked(QListWidgetItem *item)
{
    const int line = m_list->row(item);
    if (line < 0 || line >= m_reminders.list().count())
        return;
    const QString note = m_reminders.list().at(line).note;
    m_list->setToolTip(note);
    QToolTip::showText(QCursor::pos(), note, m_list);
}

void TerminarzPage::lineTicked(QListWidgetItem *item)
{
    if (!m_rebuilding)
        m_reminders.setEnabled(m_list->row(item), item->checkState() == Qt::Checked);
}
