#pragma once

#include <QStringList>
#include <QWidget>

class CallControl;
class ContactActions;
class ContactBase;
class ContactBases;
class ContactListModel;
class LoginSession;
class QHeaderView;
class QPushButton;
class QTableView;
struct S_CONTACT;

// One contact tab: "Baza własna" or "Baza centralna". The list with its filter and
// sorting, the buttons and the context menu, and what they do to the base: add,
// edit, delete, empty (own base), copy to the other base, dial, order, note.
class ContactTab : public QWidget
{
    Q_OBJECT
public:
    ContactTab(ContactBases &bases, ContactActions &actions, CallControl &control, LoginSession &session, bool central,
               QWidget *parent = nullptr);

    bool isCentral() const { return m_central; }
    // The caption a speed-dial button takes for a contact.
    static QString fastDialName(const S_CONTACT &contact);
    ContactBase &base() const;
    ContactListModel *model() const { return m_model; }
    QTableView *view() const { return m_view; }
    // The list's name for its stored column layout.
    QString listName() const;
    QHeaderView *header() const;

    QStringList selectedContactIds() const;
    // The buttons' actions.
    void openContactForm(bool edit);
    void btnUsunKontaktClick();
    void UsunWszystkoButClick();
    // Copies the selected contacts into the other base.
    void copyToOtherBase();
    // Adds or edits the contact of a number seen in a call or a list.
    void addOrEditNumber(const QString &number);

signals:
    void dialRequested(const QString &number);
    void noteRequested(const QString &contactId);
    // "Wyślij SMS" on one of the contact's numbers.
    void smsRequested(const QString &number, const QString &name);
    // "Dopisz do numerów skróconych": the contact's name and one of its numbers.
    void fastDialRequested(const QString &name, const QString &number);
    // "Eksportuj" and "Importuj" of the own base: the contact file windows.
    void exportRequested();
    void importRequested();

private:
    void buildButtons(class QHBoxLayout *buttons);
    void showContextMenu(const QPoint &at);
    void sortByColumn(int column);
    void afterLoad();
    bool mayEdit() const;

    ContactBases &m_bases;
    ContactActions &m_actions;
    CallControl &m_control;
    LoginSession &m_session;
    bool m_central;
    ContactListModel *m_model = nullptr;
    QTableView *m_view = nullptr;
    QList<QPushButton *> m_editButtons;
};
