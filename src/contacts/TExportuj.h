#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QAbstractItemModel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Export bazy do formatu CSV": the fields of the source list on the left, the
// fields to export on the right (built with "-->", "-->    -->", dragging or a
// double-click; "Usuń" or a double-click takes one away), the separator, and
// "Eksportuj", which writes the list's rows into the chosen file.
class TExportuj : public QDialog
{
    Q_OBJECT
public:
    explicit TExportuj(QWidget *parent = nullptr);

    // The list whose rows are written (the own base's); without one the window closes on showing.
    void setSource(const QAbstractItemModel *source);
    // Asks for the file to write; an empty answer writes nothing. Tests answer it themselves.
    std::function<QString(const QString &defaultName)> chooseFile;

    QListWidget *fields() const { return m_fields; }
    QListWidget *chosen() const { return m_chosen; }
    QLineEdit *separator() const { return m_separator; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *addAllButton() const { return m_addAll; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *exportButton() const { return m_export; }

    // "Eksportuj": true when the file was written.
    bool exportNow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void addSelected();
    void addAll();
    void removeChosen();
    QString askForFile();
    QChar separatorChar() const;

    QPointer<const QAbstractItemModel> m_source;
    QListWidget *m_fields = nullptr;
    QListWidget *m_chosen = nullptr;
    QLineEdit *m_separator = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_addAll = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_export = nullptr;
};
