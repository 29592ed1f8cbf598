#pragma once

#include "ContactFileFormat.h"
#include "ContactFileReader.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>

class ContactImport;
class QComboBox;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QTreeWidget;
struct DatabaseAddress;

// "Importuj bazę kontaktów": "Wczytaj plik" reads a contact file and lists its
// columns ("Pole tekstowe", "Pole bazy danych"); clicking a column shows the
// field chooser over it, which switches the column off (the empty entry) or gives
// it a field no other column has; "Importuj" hands the rows to ContactImport and
// shows the progress window until the import ends.
//
// A column fills the field its header names; a field chosen for it takes the
// place of that name, so a column whose name matches no field is skipped unless
// a field is chosen for it.
class TImport_kont : public QDialog
{
    Q_OBJECT
public:
    explicit TImport_kont(ContactImport &import, QWidget *parent = nullptr);

    // Without a database from the login: "Brak połączenia z serwerem CTI", and true.
    static bool refuseWithoutDatabase(const DatabaseAddress &database, const QString &caption);
    // Asks for the file to read; an empty answer reads nothing. Tests answer it themselves.
    std::function<QString()> chooseFile;

    // "Wczytaj plik" once the file is chosen; false when it was refused.
    bool loadFile(const QString &path);
    bool loadText(const QByteArray &bytes);
    // A click on a mapping row, and a choice in the field chooser.
    void showChooser(int row);
    void choose(int row, int entry);
    // "Importuj".
    void importNow();
    // The field each column fills, None for those switched off.
    ContactFileFormat::ColumnFields columnFields() const;

    QTreeWidget *mapping() const { return m_mapping; }
    QComboBox *fieldChooser() const { return m_chooser; }
    QLineEdit *separator() const { return m_separator; }
    QPushButton *loadButton() const { return m_load; }
    QPushButton *importButton() const { return m_importButton; }
    QProgressDialog *progress() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void reset();
    void askAndLoad();
    void refuse();
    void showProgress();
    void endProgress();
    QChar separatorChar() const;

    ContactImport &m_import;
    QString m_text;
    ContactFileReader::Header m_header;
    // Per column: 0 when it is not imported; else its position + 1 or the chosen entry.
    std::array<int, ContactFileFormat::kMaxColumns> m_switch{};
    ContactFileFormat::ColumnFields m_fields{};
    int m_chooserRow = -1;
    QTreeWidget *m_mapping = nullptr;
    QComboBox *m_chooser = nullptr;
    QLineEdit *m_separator = nullptr;
    QPushButton *m_load = nullptr;
    QPushButton *m_importButton = nullptr;
    QPointer<QProgressDialog> m_progress;
};
