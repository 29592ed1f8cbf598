/*
 * Builds a dialog for one contact and passes what was entered to ContactActions, which does the
 * saving and the removal of groups. The constructor creates the widgets for its mode, setContact
 * or prefillNumber then fills them, and AkceptBtn1Click gathers them again for saving. The
 * contact's id is kept aside in m_id, as no field shows it. The group travels apart from the
 * contact, as a choice read from the combo box, whose first two rows are fixed entries and not
 * groups.
 */
#include "TAddAForm.h"

#include "ContactBase.h"

#include "foundation/MessageBoxService.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QUrl>

namespace {
// The longest note kept, counted in QString characters.
constexpr int kNoteLimit = 999;
// Row numbers in the group box. fillGroups must add its two fixed entries in this order, which
// puts the first real group at row 2.
constexpr int kNone = 0;
constexpr int kNewGroup = 1;
} // namespace

// The form keeps references to the base and the actions, so both must outlive it. It deletes
// itself once closed, so a caller must not use a plain pointer to it after that.
TAddAForm::TAddAForm(ContactBase &base, ContactActions &actions, Mode mode, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , m_base(base)
    , m_actions(actions)
    , m_mode(mode)
{
    setObjectName(QStringLiteral("AddAForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(mode == Mode::Edit   ? tr("Edytuj kontakt")
                   : mode == Mode::View ? tr("Podgląd rekordu bazy")
                                        : tr("Dodaj kontakt"));
    auto *form = new QFormLayout(this);
    m_company = addField("edFirma", 60);
    m_jobPosition = addField("edStanowisko", 45);
    m_name = addField("edNazwisko", 45);
    m_firstName = addField("edImie", 45);
    m_phone = addField("edTelPraca", 30, true);
    m_home = addField("edTelDom", 30, true);
    m_mobile = addField("edTelKom", 30, true);
    m_mail = addField("edEmail", 50);
    m_www = addField("edWww", 80);
    m_address = addField("edAdres", 160);
    m_city = addField("edMiasto", 50);
    m_postcode = addField("edKod", 10);

    // Puts a field and a button side by side. The text is read when the button is clicked, not
    // when the row is built, and a field that is empty or holds only spaces does nothing. The
    // action gets the trimmed text.
    auto withButton = [this](QLineEdit *edit, const QString &caption, auto action) {
        auto *row = new QHBoxLayout;
        row->addWidget(edit, 1);
        auto *button = new QPushButton(caption, this);
        connect(button, &QPushButton::clicked, this, [edit, action] {
            if (!edit->text().trimmed().isEmpty())
                action(edit->text().trimmed());
        });
        row->addWidget(button);
        return row;
    };
    // The form places no call itself: the number leaves through the signal, for whoever is
    // connected to it.
    auto dial = [this](const QString &number) { emit dialRequested(number); };
    form->addRow(tr("Firma"), m_company);
    form->addRow(tr("Stanowisko"), m_jobPosition);
    form->addRow(tr("Nazwisko"), m_name);
    form->addRow(tr("Imię"), m_firstName);
    form->addRow(tr("Tel. praca"), withButton(m_phone, tr("Zadzwoń"), dial));
    form->addRow(tr("Tel. dom"), withButton(m_home, tr("Zadzwoń"), dial));
    form->addRow(tr("Tel. kom."), withButton(m_mobile, tr("Zadzwoń"), dial));
    form->addRow(tr("E-mail"), withButton(m_mail, tr("Napisz e-mail"), [](const QString &address) {
                     QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:%1").arg(address)));
                 }));
    form->addRow(tr("www"), withButton(m_www, tr("Odwiedź stronę"), [](const QString &address) {
                     QDesktopServices::openUrl(QUrl::fromUserInput(address));
                 }));
    form->addRow(tr("Adres"), m_address);
    form->addRow(tr("Miasto"), m_city);
    form->addRow(tr("Kod"), m_postcode);

    m_group = new QComboBox(this);
    m_group->setObjectName(QStringLiteral("cbGrupa"));
    m_newGroup = new QLineEdit(this);
    m_newGroup->setObjectName(QStringLiteral("edNowaGrupa"));
    m_newGroup->setMaxLength(63);
    m_newGroup->hide();
    m_removeGroup = new QPushButton(tr("Usuń grupę"), this);
    m_removeGroup->hide();
    auto *groupRow = new QHBoxLayout;
    groupRow->addWidget(m_group, 1);
    groupRow->addWidget(m_newGroup, 1);
    groupRow->addWidget(m_removeGroup);
    form->addRow(tr("Grupa"), groupRow);
    // The field for a new group's name shows only while the "new group" row is current. Since
    // refilling the box also changes its index, the field hides again when fillGroups settles on
    // another row.
    connect(m_group, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_newGroup->setVisible(index == kNewGroup); });
    connect(m_removeGroup, &QPushButton::clicked, this, &TAddAForm::removeGroup);

    m_note = new QPlainTextEdit(this);
    m_note->setObjectName(QStringLiteral("mNotatka"));
    m_note->setFixedHeight(70);
    // Cutting the text fires textChanged again from inside this handler. That ends after one more
    // pass: 1000 characters become 999, which is no longer above the limit.
    connect(m_note, &QPlainTextEdit::textChanged, this, [this] {
        if (m_note->toPlainText().size() > kNoteLimit)
            m_note->setPlainText(m_note->toPlainText().left(kNoteLimit));
    });
    form->addRow(tr("Notatka"), m_note);

    m_accept = new QPushButton(tr("Zatwierdź"), this);
    m_accept->setObjectName(QStringLiteral("AkceptBtn1"));
    m_accept->setDefault(true);
    auto *cancel = new QPushButton(tr("Anuluj"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_accept);
    buttons->addWidget(cancel);
    form->addRow(buttons);
    connect(m_accept, &QPushButton::clicked, this, &TAddAForm::AkceptBtn1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // This needs the group box and the remove button to exist already. The 0 selects no group,
    // which stands until setContact names one.
    fillGroups(0);
    if (mode == Mode::View) {
        m_accept->hide();
        m_group->setEnabled(false);
    }
}

// Creates one line edit. The object name is the key field() searches by, so changing it breaks
// such lookups. The length limit also cuts text set from code, so a longer stored value is shown,
// and read back, only up to that length. m_mode must be set before the first call, as it decides
// whether the field can be edited.
QLineEdit *TAddAForm::addField(const char *objectName, int maxLength, bool number)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setMaxLength(maxLength);
    if (number) // digits and the dialling characters
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9*#+,p ]*")), edit));
    if (m_mode == Mode::View)
        edit->setReadOnly(true);
    return edit;
}

QLineEdit *TAddAForm::field(const QString &objectName) const
{
    return findChild<QLineEdit *>(objectName);
}

// Rebuilds the box from the base and selects the group with the given id. Each group's id is
// stored as its item's data, while the two fixed rows have none. If the base lists groups 4 and 7,
// asking for 7 finds row 3. An id of 0 or less, or one not found, falls back to the "none" row and
// hides the remove button. Groups without a name are left out.
void TAddAForm::fillGroups(qint32 selected)
{
    m_group->clear();
    m_group->addItem(tr("<brak>"));
    m_group->addItem(tr("<nowa grupa>"));
    for (const auto &[id, name] : m_base.groups())
        if (!name.isEmpty())
            m_group->addItem(name, id);
    const int index = selected > 0 ? m_group->findData(selected) : -1;
    m_group->setCurrentIndex(index >= 0 ? index : kNone);
    m_removeGroup->setVisible(index >= 0 && m_mode != Mode::View);
}

// Takes over the id as well as the visible values, so that a later save refers to the same
// contact. The note is not part of the contact: it is fetched from the actions by id.
void TAddAForm::setContact(const S_CONTACT &contact)
{
    m_id = contact.id;
    m_company->setText(contact.company);
    m_jobPosition->setText(contact.jobPosition);
    m_name->setText(contact.name);
    m_firstName->setText(contact.firstName);
    m_phone->setText(contact.phone);
    m_home->setText(contact.home);
    m_mobile->setText(contact.mobile);
    m_mail->setText(contact.mail);
    m_www->setText(contact.www);
    m_address->setText(contact.address);
    m_city->setText(contact.city);
    m_postcode->setText(contact.postcode);
    m_note->setPlainText(m_actions.note(contact.id));
    fillGroups(contact.groupId);
}

void TAddAForm::prefillNumber(const QString &number)
{
    m_phone->setText(number);
}

// The group and the note are not filled in here; AkceptBtn1Click passes them to save separately.
// The id is empty unless setContact was called.
S_CONTACT TAddAForm::contactFromFields() const
{
    S_CONTACT c;
    c.id = m_id;
    c.company = m_company->text();
    c.jobPosition = m_jobPosition->text();
    c.name = m_name->text();
    c.firstName = m_firstName->text();
    c.phone = m_phone->text();
    c.home = m_home->text();
    c.mobile = m_mobile->text();
    c.mail = m_mail->text();
    c.www = m_www->text();
    c.address = m_address->text();
    c.city = m_city->text();
    c.postcode = m_postcode->text();
    return c;
}

bool TAddAForm::AkceptBtn1Click()
{
    // Left as constructed when the "none" row is current. A new group takes its name from the edit
    // field, an existing one from the row's text; the id is not passed.
    ContactActions::GroupChoice group;
    if (m_group->currentIndex() == kNewGroup)
        group = {ContactActions::GroupChoice::New, m_newGroup->text()};
    else if (m_group->currentIndex() > kNewGroup)
        group = {ContactActions::GroupChoice::Existing, m_group->currentText()};
    // An empty string means success. Any other text is shown as the message, and the form stays
    // open with its entries untouched.
    const QString failure =
        m_actions.save(m_base, contactFromFields(), m_note->toPlainText(), group, m_mode == Mode::Edit);
    if (!failure.isEmpty()) {
        MessageBoxService::ask(tr("Ostrel"), failure, MessageBoxService::Icon::Warning);
        return false;
    }
    accept();
    return true;
}

void TAddAForm::removeGroup()
{
    // The fixed rows carry no data, which converts to 0, so neither can be removed.
    const int id = m_group->currentData().toInt();
    if (id <= 0)
        return;
    const QString failure = m_actions.removeGroup(m_base, id);
    if (!failure.isEmpty()) {
        MessageBoxService::ask(tr("Ostrel"), failure, MessageBoxService::Icon::Warning);
        return;
    }
    // Reads the groups again and goes back to the "none" row, as the id that was selected has been
    // removed.
    fillGroups(0);
}
