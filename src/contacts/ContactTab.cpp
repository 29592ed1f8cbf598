/*
 * Shows one contact base as a filtered, sortable list and carries out what the user asks of it
 * through buttons, double click and context menu. The same class serves both bases: m_central
 * decides which base is shown, which buttons exist and whether a privilege is needed to edit.
 * Actions turn the selected rows into contact ids and hand these to ContactActions, a form or a
 * signal. The model is refreshed after the tab's own deletions and accepted forms, and also when
 * ContactBases reports its base loaded or changed.
 */
#include "ContactTab.h"

#include "ContactActions.h"
#include "ContactBases.h"
#include "ContactListModel.h"
#include "ContactListView.h"
#include "TAddAForm.h"

#include "foundation/MessageBoxService.h"
#include "link/LoginSession.h"
#include "telephony/CallControl.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The model's initializer calls base(), which reads m_bases and m_central, so both must stay
// declared before m_model in the class.
ContactTab::ContactTab(ContactBases &bases, ContactActions &actions, CallControl &control, LoginSession &session,
                       bool central, QWidget *parent)
    : QWidget(parent)
    , m_bases(bases)
    , m_actions(actions)
    , m_control(control)
    , m_session(session)
    , m_central(central)
    , m_model(new ContactListModel(base(), !central, this))
{
    auto *layout = new QVBoxLayout(this);
    auto *search = new QLineEdit(this);
    search->setObjectName(central ? QStringLiteral("edBazaCentralnaSearch") : QStringLiteral("edBazaWlasnaSearch"));
    search->setMaxLength(63);
    search->setPlaceholderText(tr("Szukaj"));
    search->setClearButtonEnabled(true);
    m_view = new ContactListView(this);
    m_view->setObjectName(listName());
    m_view->setModel(m_model);
    auto *buttons = new QHBoxLayout;
    buildButtons(buttons);
    layout->addWidget(search);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);

    connect(search, &QLineEdit::textChanged, m_model, &ContactListModel::setFilter);
    // Without the right to edit, the false passed here does not open an empty form:
    // openContactForm then shows the selected contact in View mode.
    connect(m_view, &QTableView::doubleClicked, this, [this] { openContactForm(mayEdit()); });
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QTableView::customContextMenuRequested, this, &ContactTab::showContextMenu);
    connect(header(), &QHeaderView::sectionClicked, this, &ContactTab::sortByColumn);

    // The signal comes for either base, so each tab answers only for its own. Loading also needs
    // the sort applied again, which a plain change below does not do.
    connect(&m_bases, &ContactBases::baseLoaded, this, [this](ContactBase *loaded) {
        if (loaded == &base())
            afterLoad();
    });
    connect(&m_bases, &ContactBases::baseChanged, this, [this](ContactBase *changed) {
        if (changed == &base())
            m_model->refresh();
    });
    // Only the central tab follows the privileges; its three buttons start hidden in buildButtons
    // and are shown or hidden by the EditCentralContacts bit of each new value.
    if (central) {
        connect(&m_session, &LoginSession::privilegesChanged, this, [this](int privileges) {
            for (QPushButton *button : std::as_const(m_editButtons))
                button->setVisible(privileges & LoginSession::EditCentralContacts);
        });
    }
}

ContactBase &ContactTab::base() const
{
    return m_central ? m_bases.central() : m_bases.own();
}

QString ContactTab::listName() const
{
    return m_central ? QStringLiteral("lvKontakty") : QStringLiteral("lvKontaktyPriv");
}

QHeaderView *ContactTab::header() const
{
    return m_view->horizontalHeader();
}

bool ContactTab::mayEdit() const
{
    // Asked afresh on each call, because the privileges can change while the tab is open. The own
    // base needs none.
    return !m_central || m_session.hasPrivilege(LoginSession::EditCentralContacts);
}

void ContactTab::buildButtons(QHBoxLayout *buttons)
{
    auto *add = new QPushButton(tr("Dod&aj"), this);
    auto *edit = new QPushButton(tr("&Edytuj"), this);
    auto *remove = new QPushButton(tr("&Usuń"), this);
    for (QPushButton *button : {add, edit, remove})
        buttons->addWidget(button);
    // The lambdas fix the edit argument; connected directly, openContactForm would take the
    // button's checked flag for it.
    connect(add, &QPushButton::clicked, this, [this] { openContactForm(false); });
    connect(edit, &QPushButton::clicked, this, [this] { openContactForm(true); });
    connect(remove, &QPushButton::clicked, this, &ContactTab::btnUsunKontaktClick);
    if (m_central) {
        // Shown with the privilege to edit the central base.
        m_editButtons = {add, edit, remove};
        for (QPushButton *button : std::as_const(m_editButtons))
            button->setVisible(false);
    } else {
        auto *removeAll = new QPushButton(tr("Usuń wszystko"), this);
        buttons->addWidget(removeAll);
        connect(removeAll, &QPushButton::clicked, this, &ContactTab::UsunWszystkoButClick);
        auto *exportFile = new QPushButton(tr("Eksportuj"), this);
        exportFile->setObjectName(QStringLiteral("btnEksportuj"));
        exportFile->setToolTip(tr("Eksportuj dane do pliku .csv"));
        auto *importFile = new QPushButton(tr("Importuj"), this);
        importFile->setObjectName(QStringLiteral("btnImportuj"));
        importFile->setToolTip(tr("Importuj dane z pliku .csv"));
        buttons->addWidget(exportFile);
        buttons->addWidget(importFile);
        connect(exportFile, &QPushButton::clicked, this, &ContactTab::exportRequested);
        connect(importFile, &QPushButton::clicked, this, &ContactTab::importRequested);
    }
    buttons->addStretch(1);
}

// The company, then the name and the first name, each when given.
QString ContactTab::fastDialName(const S_CONTACT &contact)
{
    // Without a company the text starts with a blank, which trimmed() takes off: name "B" and
    // first name "C" give " B C", then "B C".
    QString name = contact.company;
    for (const QString &part : {contact.name, contact.firstName})
        if (!part.isEmpty())
            name += u' ' + part;
    return name.trimmed();
}

void ContactTab::showContextMenu(const QPoint &at)
{
    QMenu menu;
    // The number entries and the note use only the first of these ids, while copying takes the
    // whole selection.
    const QStringList selected = selectedContactIds();
    const ContactBase &contacts = base();
    const std::optional<S_CONTACT> contact =
        selected.isEmpty() ? std::nullopt : std::optional(contacts.contact(contacts.indexOfId(selected.first())));

    // "Praca: 0221234567" ... or "Praca: <brak>", disabled.
    QMenu *dial = menu.addMenu(tr("Wybierz numer"));
    // With nothing selected the three numbers are empty, so their entries are disabled along with
    // the submenus that hold them.
    const std::pair<QString, QString> numbers[] = {{tr("Praca: "), contact ? contact->phone : QString()},
                                                   {tr("Dom: "), contact ? contact->home : QString()},
                                                   {tr("Komórkowy: "), contact ? contact->mobile : QString()}};
    // Capturing this by reference binds to the CallControl itself and not to the local name. The
    // number and the contact's name are captured by value, so an action does not depend on the
    // loop's variables.
    CallControl &control = m_control;
    // A lambda copies the number by name: clang does not capture structured bindings.
    for (const auto &entry : numbers) {
        const QString &number = entry.second;
        QAction *item = dial->addAction(entry.first + (number.isEmpty() ? tr("<brak>") : number));
        item->setEnabled(!number.isEmpty());
        connect(item, &QAction::triggered, &control,
                [&control, number, name = contact ? (contact->firstName + u' ' + contact->name).trimmed() : QString()] {
                    control.dialFromList(number, name);
                });
    }
    dial->setEnabled(contact.has_value());
    QMenu *order = menu.addMenu(tr("Zamów połączenie"));
    for (const auto &entry : numbers) {
        const QString &number = entry.second;
        QAction *item = order->addAction(entry.first + (number.isEmpty() ? tr("<brak>") : number));
        item->setEnabled(!number.isEmpty());
        connect(item, &QAction::triggered, &control, [&control, number] { control.order(number); });
    }
    order->setEnabled(contact.has_value());
    // "Wyślij SMS": a new SMS to one of the contact's numbers.
    QMenu *sms = menu.addMenu(tr("Wyślij SMS"));
    for (const auto &entry : numbers) {
        const QString &number = entry.second;
        QAction *item = sms->addAction(entry.first + (number.isEmpty() ? tr("<brak>") : number));
        item->setEnabled(!number.isEmpty());
        // The name is put together as for dialling, firstName before name, with the blank trimmed
        // off when one of them is missing.
        connect(item, &QAction::triggered, this,
                [this, number, name = contact ? (contact->firstName + u' ' + contact->name).trimmed() : QString()] {
                    emit smsRequested(number, name);
                });
    }
    sms->setEnabled(contact.has_value());
    QMenu *fastDial = menu.addMenu(tr("Dopisz do numerów skróconych"));
    for (const auto &entry : numbers) {
        const QString &number = entry.second;
        QAction *item = fastDial->addAction(entry.first + (number.isEmpty() ? tr("<brak>") : number));
        item->setEnabled(!number.isEmpty());
        connect(item, &QAction::triggered, this, [this, number, name = contact ? fastDialName(*contact) : QString()] {
            // Name first, then number, the reverse of smsRequested. Both are strings, so the
            // compiler would not notice them swapped.
            emit fastDialRequested(name, number);
        });
    }
    fastDial->setEnabled(contact.has_value());
    QAction *note = menu.addAction(tr("Notatka"));
    note->setEnabled(contact.has_value());
    // The id is copied out of the contact, so the action carries its own. Without a contact there
    // is no id to send and nothing is connected.
    if (contact)
        connect(note, &QAction::triggered, this, [this, id = contact->id] { emit noteRequested(id); });

    QAction *copy =
        m_central ? menu.addAction(tr("Skopiuj do bazy własnej")) : menu.addAction(tr("Dopisz do bazy centralnej"));
    // Copying from the central base writes to the own one and needs no privilege; the other
    // direction adds to the central base and does.
    copy->setEnabled(contact && (m_central || m_session.hasPrivilege(LoginSession::EditCentralContacts)));
    connect(copy, &QAction::triggered, this, &ContactTab::copyToOtherBase);

    // MenuChooseFieldsClick: a shown column gets width 0, a hidden one 50.
    QMenu *fields = menu.addMenu(tr("Pokazywane pola bazy danych"));
    for (int column = ContactBase::Group; column < ContactBase::ColumnCount; ++column) {
        QAction *item = fields->addAction(m_model->headerData(column, Qt::Horizontal).toString());
        item->setCheckable(true);
        // The width is the only record of whether a column is shown. A column's earlier width is
        // therefore lost on hiding, and it comes back at 50.
        item->setChecked(m_view->columnWidth(column) > 0);
        connect(item, &QAction::triggered, m_view,
                [view = m_view, column] { view->setColumnWidth(column, view->columnWidth(column) > 0 ? 0 : 50); });
    }
    // The position arrives in the viewport's coordinates, so the viewport does the mapping, not
    // the view with its header. The call returns once the menu is closed, which is why the menu
    // can live on the stack.
    menu.exec(m_view->viewport()->mapToGlobal(at));
}

void ContactTab::sortByColumn(int column)
{
    // A column sorted ascending turns descending; any other becomes ascending.
    QHeaderView *sortHeader = header();
    const bool ascending =
        !(sortHeader->sortIndicatorSection() == column && sortHeader->sortIndicatorOrder() == Qt::AscendingOrder);
    // The indicator is also the tab's memory of the sort: afterLoad reads column and order back
    // from it, so it has to be set together with the model's sort.
    sortHeader->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_model->sortBy(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// A base read afresh keeps the list's sort column and filter.
void ContactTab::afterLoad()
{
    const QHeaderView *sortHeader = header();
    // A negative section means no column is sorted by, and the base keeps the order it was read
    // in. Sorting comes before the refresh, so that the list is brought up to date with the final
    // order.
    if (sortHeader->sortIndicatorSection() >= 0)
        base().sort(ContactBase::Column(sortHeader->sortIndicatorSection()),
                    sortHeader->sortIndicatorOrder() == Qt::AscendingOrder);
    m_model->refresh();
}

QStringList ContactTab::selectedContactIds() const
{
    const ContactBase &contacts = base();
    QStringList ids;
    // Ids are collected because a row number holds only until the next sort, filter or deletion. A
    // row counts here only when it is selected across all its columns.
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows())
        ids.append(contacts.text(index.row(), ContactBase::Id));
    return ids;
}

void ContactTab::openContactForm(bool edit)
{
    ContactBase &contacts = base();
    const QStringList selected = selectedContactIds();
    // Takes precedence over edit: on the central base without the privilege, both true and false
    // end in View mode.
    const bool view = m_central && !m_session.hasPrivilege(LoginSession::EditCentralContacts);
    // Adding needs no selection. Without one, a request to edit is answered with a message, while
    // one that can only view ends silently.
    if ((edit || view) && selected.isEmpty()) {
        if (edit)
            MessageBoxService::ask(tr("Ostrel"), tr("Zaznacz najpierw kontakt do edycji"),
                                   MessageBoxService::Icon::Information);
        return;
    }
    const TAddAForm::Mode mode = view ? TAddAForm::Mode::View : edit ? TAddAForm::Mode::Edit : TAddAForm::Mode::Add;
    // The form is shown without blocking, so this function returns while it is still open; an
    // accepted form reaches the list through the connection to refresh.
    auto *form = new TAddAForm(contacts, m_actions, mode, window());
    // An empty selection has already returned for the Edit and View modes, so there is a first id
    // to take.
    if (mode != TAddAForm::Mode::Add)
        form->setContact(contacts.contact(contacts.indexOfId(selected.first())));
    connect(form, &QDialog::accepted, m_model, &ContactListModel::refresh);
    connect(form, &TAddAForm::dialRequested, this, &ContactTab::dialRequested);
    form->show();
}

void ContactTab::btnUsunKontaktClick()
{
    const QStringList ids = selectedContactIds();
    if (ids.isEmpty()) {
        MessageBoxService::ask(tr("Ostrel"), tr("Zaznacz najpierw kontakt do usunięcia"),
                               MessageBoxService::Icon::Information);
        return;
    }
    // Only several contacts are asked about; a single one is deleted without a question.
    if (ids.size() > 1 && MessageBoxService::ask(tr("Ostrel"), tr("Zaznaczonych rekordów: %1. Usunąć?").arg(ids.size()),
                                                 MessageBoxService::Icon::Question,
                                                 MessageBoxService::Buttons::YesNo) != MessageBoxService::Answer::Yes)
        return;
    const int failures = m_actions.remove(base(), ids);
    // Refreshed whatever the number of failures, since some of the contacts may be gone even when
    // others could not be removed.
    m_model->refresh();
    if (failures > 0)
        MessageBoxService::ask(tr("Ostrel"), tr("Wystąpiły błędy przy próbie usuwania kontaktów"),
                               MessageBoxService::Icon::Warning);
}

void ContactTab::UsunWszystkoButClick()
{
    if (MessageBoxService::ask(tr("Uwaga"), tr("Usunąć wszystkie rekordy?"), MessageBoxService::Icon::Question,
                               MessageBoxService::Buttons::YesNo) != MessageBoxService::Answer::Yes)
        return;
    // Success comes back as an empty text, anything else is the message to show. The list is
    // refreshed in both cases.
    const QString failure = m_actions.removeAll(base());
    m_model->refresh();
    if (!failure.isEmpty())
        MessageBoxService::ask(tr("Ostrel"), failure, MessageBoxService::Icon::Warning);
}

void ContactTab::copyToOtherBase()
{
    const QStringList ids = selectedContactIds();
    if (ids.isEmpty())
        return;
    ContactBases &bases = m_bases;
    ContactBase &target = m_central ? bases.own() : bases.central();
    // The other base may not have been read yet, and copying is to work on its full contents.
    bases.ensureLoaded(target);
    // A null button text leaves the dialog without a cancel button, so a copy once begun runs to
    // its end.
    QProgressDialog progress(tr("Kopiowanie kontaktów..."), QString(), 0, int(ids.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    // A copy expected to take less than 300 ms shows no dialog.
    progress.setMinimumDuration(300);
    const QString failure =
        m_actions.copy(base(), target, ids, [&progress](int done, int) { progress.setValue(done); });
    progress.close();
    // Sent after a failure too, as part of the contacts may have been copied. A tab showing the
    // target refreshes itself through baseChanged.
    bases.notifyChanged(&target);
    if (!failure.isEmpty())
        MessageBoxService::ask(tr("Ostrel"), failure, MessageBoxService::Icon::Warning);
}

void ContactTab::addOrEditNumber(const QString &number)
{
    // Takes 2 to 63 characters; a shorter or longer number is dropped without a message.
    if (number.size() < 2 || number.size() > 63)
        return;
    ContactBase &contacts = base();
    // Must come before the search: in a base not yet read, a known number would not be found and
    // would be offered as a new contact.
    m_bases.ensureLoaded(contacts);
    const std::optional<S_CONTACT> found = contacts.findByNumber(number);
    // A known number opens its contact, to edit or only to view depending on mayEdit(). An unknown
    // one means Add, which the next check refuses to a user who may not edit.
    const TAddAForm::Mode mode =
        found ? (mayEdit() ? TAddAForm::Mode::Edit : TAddAForm::Mode::View) : TAddAForm::Mode::Add;
    if (!found && !mayEdit())
        return;
    auto *form = new TAddAForm(contacts, m_actions, mode, window());
    if (found)
        form->setContact(*found);
    else
        form->prefillNumber(number);
    // Connected as in openContactForm, since this form too stays open after the function has
    // returned.
    connect(form, &QDialog::accepted, m_model, &ContactListModel::refresh);
    connect(form, &TAddAForm::dialRequested, this, &ContactTab::dialRequested);
    form->show();
}
