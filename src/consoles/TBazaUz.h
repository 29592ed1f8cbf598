#pragma once

#include <QDialog>

class ConsoleController;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class UsersDirectory;

// The console's add-number dialog ("Dodawanie numerów do konsoli"): a number
// from the users' telephones or one typed in, added to the current group. It
// stays open for further numbers; the list is refilled on each showing and keeps
// the sort last chosen by a column header.
class TBazaUz : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kNumberLength = 7;
    enum Column { Id, Group, Name, FirstName, Phone, ColumnCount };

    TBazaUz(ConsoleController &controller, const UsersDirectory &users, QWidget *parent = nullptr);

    // One row per telephone whose owner is among the users records.
    void fillList();
    // "Dodaj": the typed number (then cleared) or the selected row's; an empty one adds nothing.
    void addSelected();

    QRadioButton *listChoice() const { return m_rbtnList; }
    QRadioButton *otherChoice() const { return m_rbtnOther; }
    QTableWidget *list() const { return m_lvPhoneBook; }
    QLineEdit *numberEdit() const { return m_numerWewEdit; }
    QPushButton *addButton() const { return m_button1; }
    QPushButton *closeButton() const { return m_button2; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildChoice();
    void buildList();
    void buildEdit();
    void choiceChanged();
    void focusShown();
    void sortBy(int column);
    void applySort();
    void fitPhoneColumn();
    void addNumber(const QString &number);

    ConsoleController &m_controller;
    const UsersDirectory &m_users;
    QRadioButton *m_rbtnList = nullptr;
    QRadioButton *m_rbtnOther = nullptr;
    QTableWidget *m_lvPhoneBook = nullptr;
    QWidget *m_editPanel = nullptr;
    QLineEdit *m_numerWewEdit = nullptr;
    QPushButton *m_button1 = nullptr;
    QPushButton *m_button2 = nullptr;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
