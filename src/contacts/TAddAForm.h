#pragma once

#include "ContactActions.h"

#include <QDialog>

class ContactBase;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The contact form: adds, edits or shows one contact of a base.
class TAddAForm : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Add, Edit, View };

    TAddAForm(ContactBase &base, ContactActions &actions, Mode mode, QWidget *parent = nullptr);

    // Edit and view: the contact shown; add: the work number to prefill.
    void setContact(const S_CONTACT &contact);
    void prefillNumber(const QString &number);

    QLineEdit *field(const QString &objectName) const;
    QComboBox *groupBox() const { return m_group; }
    QLineEdit *newGroupName() const { return m_newGroup; }
    QPlainTextEdit *note() const { return m_note; }
    QPushButton *acceptButton() const { return m_accept; }
    QPushButton *removeGroupButton() const { return m_removeGroup; }

    // "Zatwierdź": saves; false (with the message shown) keeps the form open.
    bool AkceptBtn1Click();

signals:
    void dialRequested(const QString &number);

private:
    QLineEdit *addField(const char *objectName, int maxLength, bool number = false);
    void fillGroups(qint32 selected);
    S_CONTACT contactFromFields() const;
    void removeGroup();

    ContactBase &m_base;
    ContactActions &m_actions;
    Mode m_mode;
    QString m_id;
    QLineEdit *m_name, *m_firstName, *m_jobPosition, *m_company, *m_phone, *m_home, *m_mobile, *m_mail, *m_www,
        *m_address, *m_city, *m_postcode;
    QComboBox *m_group;
    QLineEdit *m_newGroup;
    QPlainTextEdit *m_note;
    QPushButton *m_accept;
    QPushButton *m_removeGroup;
};
