/*
 * Lets the user pick fields of a table model and writes them to a CSV file. setSource must come
 * before the dialog is shown, since showEvent reads the available fields from the model. The user
 * then copies names from the left list to the right one, and exportNow hands the right list, the
 * model and the separator to ContactFileWriter. The right list is the only record of the choice:
 * its order is the order in which the names are passed on.
 */
#include "TExportuj.h"

#include "ContactFileFormat.h"
#include "ContactFileWriter.h"

#include "foundation/MessageBoxService.h"

#include <QAbstractItemModel>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>

TExportuj::TExportuj(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Exportuj"));
    setWindowTitle(tr("Export bazy do formatu CSV"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    buildLayout();
    // The file question is held as a function object, so another can be put in its place.
    // askForFile treats an empty one like a cancelled dialog.
    chooseFile = [this](const QString &defaultName) {
        return QFileDialog::getSaveFileName(this, windowTitle(), defaultName, tr("Plik tekstowy kontaktów (*.csv)"));
    };
}

void TExportuj::buildLayout()
{
    m_fields = new QListWidget(this);
    m_fields->setObjectName(QStringLiteral("lbPola"));
    // Dragged fields are copied: the left list keeps its items.
    m_fields->setDragDropMode(QAbstractItemView::DragOnly);
    m_fields->setDefaultDropAction(Qt::CopyAction);
    m_chosen = new QListWidget(this);
    m_chosen->setObjectName(QStringLiteral("lbEksportowane"));
    // This list takes drops but starts no drags, so its entries can't be dragged to another place.
    m_chosen->setDragDropMode(QAbstractItemView::DropOnly);
    m_chosen->setDefaultDropAction(Qt::CopyAction);
    m_add = new QPushButton(QStringLiteral("-->"), this);
    m_addAll = new QPushButton(QStringLiteral("-->    -->"), this);
    m_remove = new QPushButton(tr("Usuń"), this);
    m_export = new QPushButton(tr("Eksportuj"), this);
    m_separator = new QLineEdit(QString(QChar(ContactFileFormat::kDefaultSeparator)), this);
    m_separator->setMaxLength(1);
    m_separator->setMaximumWidth(40);
    auto *notice = new QLabel(tr("Uwaga! Eksportowane do pliku wartości pól są oczyszczane ze "
                                 "znaków specjalnych (niedrukowalnych) oraz znaku separatora."),
                              this);
    notice->setWordWrap(true);

    auto *arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(m_add);
    arrows->addWidget(m_addAll);
    arrows->addWidget(m_remove);
    arrows->addStretch(1);
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Lista pól:"), this), 0, 0);
    grid->addWidget(new QLabel(tr("Pola eksportowane:"), this), 0, 2);
    grid->addWidget(m_fields, 1, 0);
    grid->addLayout(arrows, 1, 1);
    grid->addWidget(m_chosen, 1, 2);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(tr("Separator:"), this));
    bottom->addWidget(m_separator);
    bottom->addStretch(1);
    bottom->addWidget(m_export);
    grid->addWidget(notice, 2, 0, 1, 3);
    grid->addLayout(bottom, 3, 0, 1, 3);

    connect(m_add, &QPushButton::clicked, this, &TExportuj::addSelected);
    connect(m_fields, &QListWidget::itemDoubleClicked, this, &TExportuj::addSelected);
    connect(m_addAll, &QPushButton::clicked, this, &TExportuj::addAll);
    connect(m_remove, &QPushButton::clicked, this, &TExportuj::removeChosen);
    connect(m_chosen, &QListWidget::itemDoubleClicked, this, &TExportuj::removeChosen);
    connect(m_export, &QPushButton::clicked, this, &TExportuj::exportNow);
}

// Only the pointer is kept. The model must live as long as the dialog may be shown or may export.
void TExportuj::setSource(const QAbstractItemModel *source)
{
    m_source = source;
}

void TExportuj::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_source) {
        // Closing waits for the event loop, so that the show event now being handled can finish
        // first.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    // The left list is rebuilt on each showing, while the chosen fields stay as they were. The
    // first row is made current so that the add button has something to work on at once.
    m_fields->clear();
    m_fields->addItems(ContactFileWriter::fieldsOf(*m_source));
    m_fields->setCurrentRow(0);
}

// Adds the name without looking for it in the right list, so a field added twice is listed twice.
void TExportuj::addSelected()
{
    if (QListWidgetItem *item = m_fields->currentItem())
        m_chosen->addItem(item->text());
}

void TExportuj::addAll()
{
    for (int row = 0; row < m_fields->count(); ++row)
        m_chosen->addItem(m_fields->item(row)->text());
}

void TExportuj::removeChosen()
{
    // takeItem gives up ownership, so the item must be deleted here. With no current row it
    // returns null, and deleting null does nothing.
    delete m_chosen->takeItem(m_chosen->currentRow());
}

// An emptied separator field falls back to the default character.
QChar TExportuj::separatorChar() const
{
    const QString text = m_separator->text();
    return text.isEmpty() ? QChar(ContactFileFormat::kDefaultSeparator) : text.front();
}

QString TExportuj::askForFile()
{
    const QString name = tr("eksport_kontakty_cti.csv");
    return chooseFile ? chooseFile(name) : QString();
}

// Returns true only when the file was written. A missing model or a cancelled file question ends
// it silently, and a failed write shows a message; in these cases the dialog stays open with the
// choice intact.
bool TExportuj::exportNow()
{
    if (!m_source)
        return false;
    QStringList names;
    for (int row = 0; row < m_chosen->count(); ++row)
        names.append(m_chosen->item(row)->text());
    const QString path = askForFile();
    if (path.isEmpty())
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit. If opening,
    // writing or committing fails, the later steps are skipped and a file already at that path
    // keeps its old content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(ContactFileWriter::write(*m_source, names, separatorChar())) < 0 || !file.commit()) {
        MessageBoxService::ask(windowTitle(), tr("Nie udało się zapisać pliku %1").arg(path),
                               MessageBoxService::Icon::Warning);
        return false;
    }
    MessageBoxService::ask(tr("Ostrel"), tr("Kontakty zostały wyeksportowane"), MessageBoxService::Icon::Information);
    close();
    return true;
}
