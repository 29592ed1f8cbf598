/*
 * Turns a delimited contact text into an import job, with the user deciding which database field
 * each column fills. loadFile checks the file and passes its bytes to loadText, which clears the
 * old state, reads the header and fills the list together with m_switch and m_fields. showChooser
 * and choose edit those two arrays, and importNow packs them with the text for ContactImport. A
 * row's number in the list is the column's index in both arrays, so they must be filled and
 * cleared together. Showing the dialog resets everything, so a file has to be loaded after the
 * dialog is shown.
 */
#include "TImport_kont.h"

#include "ContactImport.h"

#include "db/DatabaseAddress.h"
#include "foundation/MessageBoxService.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using Format = ContactFileFormat;

TImport_kont::TImport_kont(ContactImport &import, QWidget *parent)
    : QDialog(parent)
    , m_import(import)
{
    setObjectName(QStringLiteral("Import_kont"));
    setWindowTitle(tr("Importuj bazę kontaktów"));
    buildLayout();
    chooseFile = [this] {
        return QFileDialog::getOpenFileName(this, tr("Otworz plik kontaktów"), QString(),
                                            tr("Plik kontaktów(*.csv);;Wszystkie pliki (*.*)"));
    };
    m_import.setCaption(windowTitle());
    // m_progress is null before the first import and once the window has deleted itself, so a
    // percentage arriving then is dropped.
    connect(&m_import, &ContactImport::progressChanged, this, [this](int percent) {
        if (m_progress)
            m_progress->setValue(percent);
    });
    connect(&m_import, &ContactImport::finished, this, &TImport_kont::endProgress);
}

void TImport_kont::buildLayout()
{
    m_mapping = new QTreeWidget(this);
    m_mapping->setObjectName(QStringLiteral("lvPola"));
    m_mapping->setRootIsDecorated(false);
    m_mapping->setColumnCount(2);
    m_mapping->setHeaderLabels({tr("Pole tekstowe"), tr("Pole bazy danych")});
    m_mapping->header()->setSectionResizeMode(QHeaderView::Stretch);
    // As a child of the viewport the chooser shares the coordinates of the item rectangles that
    // showChooser places it by.
    m_chooser = new QComboBox(m_mapping->viewport());
    // choose() casts an entry's position to Format::Field, so the order of the entries must match
    // that enum, with 0 for switching a column off.
    m_chooser->addItems(Format::chooserEntries());
    m_chooser->hide();
    m_load = new QPushButton(tr("Wczytaj plik"), this);
    m_importButton = new QPushButton(tr("Importuj"), this);
    m_separator = new QLineEdit(QString(QChar(Format::kDefaultSeparator)), this);
    m_separator->setMaxLength(1);
    m_separator->setMaximumWidth(40);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(tr("Separator:"), this));
    buttons->addWidget(m_separator);
    buttons->addWidget(m_load);
    buttons->addStretch(1);
    buttons->addWidget(m_importButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_mapping, 1);
    layout->addLayout(buttons);

    connect(m_load, &QPushButton::clicked, this, &TImport_kont::askAndLoad);
    connect(m_importButton, &QPushButton::clicked, this, &TImport_kont::importNow);
    connect(m_mapping, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { showChooser(m_mapping->indexOfTopLevelItem(item)); });
    // activated comes only from a user's choice, so the setCurrentIndex in showChooser is not
    // taken for one.
    connect(m_chooser, &QComboBox::activated, this, [this](int entry) { choose(m_chooserRow, entry); });
}

bool TImport_kont::refuseWithoutDatabase(const DatabaseAddress &database, const QString &caption)
{
    if (database.isGiven())
        return false;
    MessageBoxService::ask(caption, tr("Brak połączenia z serwerem CTI"), MessageBoxService::Icon::Warning);
    return true;
}

void TImport_kont::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    reset();
}

void TImport_kont::reset()
{
    m_mapping->clear();
    m_chooser->hide();
    m_chooserRow = -1;
    m_importButton->setEnabled(false);
    m_text.clear();
    m_header = {};
    m_switch.fill(0);
    m_fields.fill(Format::None);
}

QChar TImport_kont::separatorChar() const
{
    const QString text = m_separator->text();
    return text.isEmpty() ? QChar(Format::kDefaultSeparator) : text.front();
}

void TImport_kont::askAndLoad()
{
    const QString path = chooseFile ? chooseFile() : QString();
    if (!path.isEmpty())
        loadFile(path);
}

void TImport_kont::refuse()
{
    reset();
    MessageBoxService::ask(tr("Serwer CTI"),
                           tr("Format pliku jest niepoprawny lub długości pól przekraczają założone wartości"),
                           MessageBoxService::Icon::Warning);
}

bool TImport_kont::loadFile(const QString &path)
{
    QFile file(path);
    // The size is tested before reading, so an oversized file is not brought into memory; one of
    // exactly kMaxFileSize bytes is accepted.
    if (!file.open(QIODevice::ReadOnly) || file.size() > Format::kMaxFileSize) {
        refuse();
        return false;
    }
    return loadText(file.readAll());
}

bool TImport_kont::loadText(const QByteArray &bytes)
{
    reset();
    m_text = ContactFileReader::decode(bytes);
    m_header = ContactFileReader::readHeader(m_text, separatorChar());
    if (!m_header.valid) {
        refuse();
        return false;
    }
    for (int column = 0; column < m_header.names.size(); ++column) {
        const QString &name = m_header.names[column];
        new QTreeWidgetItem(m_mapping, {name, name});
        // Any non-zero value means the column is imported: three columns start as 1, 2 and 3. The
        // index stays within the arrays only while a valid header has at most kMaxColumns names.
        m_switch[size_t(column)] = column + 1;
        m_fields[size_t(column)] = Format::fieldOf(name);
    }
    m_mapping->setCurrentItem(m_mapping->topLevelItem(0));
    showChooser(0);
    m_importButton->setEnabled(true);
    return true;
}

void TImport_kont::showChooser(int row)
{
    QTreeWidgetItem *item = m_mapping->topLevelItem(row);
    if (!item)
        return;
    m_chooserRow = row;
    // Moves the left edge past the first column: a row 300 wide with a first column of 150 gives a
    // box from 150 to the right edge.
    m_chooser->setGeometry(m_mapping->visualItemRect(item).adjusted(m_mapping->columnWidth(0), 0, 0, 0));
    // A header name that is no entry gives -1, which shows the chooser with nothing selected.
    m_chooser->setCurrentIndex(m_chooser->findText(item->text(1)));
    m_chooser->show();
}

void TImport_kont::choose(int row, int entry)
{
    QTreeWidgetItem *item = m_mapping->topLevelItem(row);
    if (!item || entry < 0 || entry >= m_chooser->count())
        return;
    m_chooser->hide();
    // Entry 0 skips this search, because several columns may be off at once. If column 0 is on
    // with field 3, choosing 3 for column 2 returns here and column 2 keeps its former field.
    for (int other = 0; other < m_header.names.size() && entry > 0; ++other) {
        if (other != row && m_switch[size_t(other)] != 0 && m_fields[size_t(other)] == Format::Field(entry))
            return; // another column fills that field already
    }
    m_switch[size_t(row)] = entry;
    // Entry 0 leaves the old field in m_fields; the zero in m_switch is what makes columnFields
    // report None and the search above pass over this column.
    if (entry > 0)
        m_fields[size_t(row)] = Format::Field(entry);
    item->setText(1, m_chooser->itemText(entry));
}

Format::ColumnFields TImport_kont::columnFields() const
{
    Format::ColumnFields fields{};
    for (size_t column = 0; column < fields.size(); ++column)
        fields[column] = m_switch[column] != 0 ? m_fields[column] : Format::None;
    return fields;
}

void TImport_kont::importNow()
{
    if (!m_header.valid || m_import.isRunning())
        return;
    ContactImport::Job job;
    job.body = m_text.mid(m_header.bodyStart);
    job.separator = separatorChar();
    job.columnCount = int(m_header.names.size());
    job.fields = columnFields();
    hide();
    if (m_import.start(job))
        showProgress();
}

QProgressDialog *TImport_kont::progress() const
{
    return m_progress;
}

void TImport_kont::showProgress()
{
    // The parent is the dialog's own parent, as the dialog itself is hidden by now. The null
    // button text leaves the window without a cancel button.
    m_progress = new QProgressDialog(tr("Import kontaktów..."), QString(), 0, 100, parentWidget());
    m_progress->setWindowTitle(windowTitle());
    m_progress->setAttribute(Qt::WA_DeleteOnClose);
    m_progress->setWindowModality(Qt::ApplicationModal);
    m_progress->setMinimumDuration(0);
    // Otherwise reaching 100 would only hide the window; endProgress closes it, and closing is
    // what deletes it.
    m_progress->setAutoClose(false);
    m_progress->setValue(0);
    m_progress->show();
}

void TImport_kont::endProgress()
{
    if (m_progress)
        m_progress->close();
}
