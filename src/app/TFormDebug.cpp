/*
 * Shows the diagnostic log as a searchable list, and its switches and the link counters on a
 * second page. The list uses the shared DiagnosticLog directly as its model, so clearing and
 * saving act on that one log and not on a copy. Switches run both ways: a box sets the log, and
 * switchesChanged brings the log's state back through syncSwitches. Counter values arrive by
 * signal once setCounters has been given a source. The search field's keys pass through
 * eventFilter, where Enter leads to findNext.
 */
#include "TFormDebug.h"

#include "foundation/DiagnosticLog.h"
#include "link/LinkCounters.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

TFormDebug::TFormDebug(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormDebug"));
    setWindowTitle(QStringLiteral("Debug"));
    resize(640, 480);

    m_pages = new QTabWidget(this);
    m_pages->addTab(buildInfoPage(), tr("Informacja"));
    m_pages->addTab(buildErrorsPage(), tr("Błędy"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pages);

    // Both pages are built above because syncSwitches needs the boxes; from here on they also
    // follow switches changed elsewhere.
    connect(&DiagnosticLog::instance(), &DiagnosticLog::switchesChanged, this, &TFormDebug::syncSwitches);
    syncSwitches();
}

QWidget *TFormDebug::buildInfoPage()
{
    auto *page = new QWidget;
    m_search = new QLineEdit(tr("Szukaj"), page);
    m_search->setObjectName(QStringLiteral("Szukaj"));
    m_search->setVisible(false);
    m_search->installEventFilter(this);
    // Covers edits made without a key press, such as a paste with the mouse, which eventFilter
    // does not see.
    connect(m_search, &QLineEdit::textEdited, this, [this] { paintSearchText(Qt::red); });

    m_info = new QListView(page);
    m_info->setObjectName(QStringLiteral("Info"));
    m_info->setModel(&DiagnosticLog::instance());
    m_info->setToolTip(tr("Informacje o programie"));
    // The view measures one row and takes it for all, which keeps a long log quick to lay out;
    // rows of differing height would break this.
    m_info->setUniformItemSizes(true);
    m_info->setSelectionMode(QAbstractItemView::SingleSelection);
    m_info->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_info, &QListView::clicked, this, &TFormDebug::InfoClick);

    auto *menu = new QMenu(this);
    m_searchAction = menu->addAction(tr("Szukaj tekstu"), this, &TFormDebug::SzukajItemClick);
    m_searchAction->setCheckable(true);
    menu->addAction(tr("Nagraj"), this, [this] { NagrajItemClick(); });
    menu->addAction(tr("Czyść"), this, &TFormDebug::CzyscItemClick);
    connect(m_info, &QListView::customContextMenuRequested, this,
            [this, menu](const QPoint &pos) { menu->popup(m_info->viewport()->mapToGlobal(pos)); });

    // The field sits above the list; showing it moves the list down by its height.
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_search);
    layout->addWidget(m_info);
    return page;
}

QWidget *TFormDebug::buildErrorsPage()
{
    auto *page = new QWidget;
    auto *layout = new QFormLayout(page);

    m_nagrywajInfo = new QCheckBox(tr("Nagrywaj logi"), page);
    m_nagrywajInfo->setObjectName(QStringLiteral("NagrywajInfo"));
    m_wlaczLog = new QCheckBox(tr("Włącz logowanie"), page);
    m_wlaczLog->setObjectName(QStringLiteral("WlaczLog"));
    m_wlaczLogUdp = new QCheckBox(tr("Włącz logowanie UDP"), page);
    m_wlaczLogUdp->setObjectName(QStringLiteral("WlaczLogUDP"));
    m_wlaczLogVoip = new QCheckBox(tr("Włącz logowanie Voip"), page);
    m_wlaczLogVoip->setObjectName(QStringLiteral("WlaczLogVoip"));
    layout->addRow(m_wlaczLog);
    layout->addRow(m_nagrywajInfo);
    layout->addRow(m_wlaczLogUdp);
    layout->addRow(m_wlaczLogVoip);

    DiagnosticLog &log = DiagnosticLog::instance();
    connect(m_wlaczLog, &QCheckBox::toggled, &log, &DiagnosticLog::setOn);
    connect(m_nagrywajInfo, &QCheckBox::toggled, &log, &DiagnosticLog::setFileOn);
    connect(m_wlaczLogUdp, &QCheckBox::toggled, &log, &DiagnosticLog::setUdpOn);

    // Each field is stored at its counter's own number, so setCounters and counterField can index
    // the array directly.
    for (int c = 0; c < LinkCounters::Count; ++c) {
        auto *field = new QLineEdit(QStringLiteral("0"), page);
        field->setObjectName(QString::fromLatin1(LinkCounters::fieldName(LinkCounters::Counter(c))));
        field->setReadOnly(true);
        m_counterFields[size_t(c)] = field;
        layout->addRow(QString::fromUtf8(LinkCounters::caption(LinkCounters::Counter(c))), field);
    }
    auto *testCommands = new QPushButton(tr("Test komend CTI"), page);
    connect(testCommands, &QPushButton::clicked, this, &TFormDebug::testCommandsRequested);
    layout->addRow(testCommands);
    return page;
}

void TFormDebug::setCounters(LinkCounters *counters)
{
    // The old source is cut off first, or two sources would write to the same fields. Passing null
    // only detaches, and the fields keep the last numbers shown.
    if (m_counters)
        m_counters->disconnect(this);
    m_counters = counters;
    if (!counters)
        return;
    // The signal reports later changes only, so the present values are copied in first.
    for (int c = 0; c < LinkCounters::Count; ++c)
        m_counterFields[size_t(c)]->setText(QString::number(counters->value(LinkCounters::Counter(c))));
    connect(counters, &LinkCounters::changed, this,
            [this](int counter, quint64 value) { m_counterFields[size_t(counter)]->setText(QString::number(value)); });
}

QLineEdit *TFormDebug::counterField(int counter) const
{
    return counter >= 0 && counter < LinkCounters::Count ? m_counterFields[size_t(counter)] : nullptr;
}

void TFormDebug::syncSwitches()
{
    const DiagnosticLog &log = DiagnosticLog::instance();
    // Without the blockers each setChecked that changes a box would emit toggled and send the
    // value back to the log while its state is still being copied. They release the boxes on
    // return.
    const QSignalBlocker a(m_wlaczLog), b(m_nagrywajInfo), c(m_wlaczLogUdp);
    m_wlaczLog->setChecked(DiagnosticLog::isOn());
    m_nagrywajInfo->setChecked(log.fileOn());
    m_wlaczLogUdp->setChecked(log.udpOn());
}

void TFormDebug::SzukajItemClick()
{
    const bool show = !m_search->isVisible();
    m_search->setVisible(show);
    // Choosing the checkable item has already flipped its mark; setting it from the field's state
    // keeps the two equal when this is called directly.
    m_searchAction->setChecked(show);
    if (show)
        m_search->setFocus();
}

// Gives the path of the saved file, or an empty string when saveTo fails; the menu's call drops
// the result.
QString TFormDebug::NagrajItemClick()
{
    DiagnosticLog &log = DiagnosticLog::instance();
    const QString path = QDir(log.directory()).filePath(DiagnosticLog::saveFileName(QTime::currentTime()));
    return log.saveTo(path) ? path : QString();
}

void TFormDebug::CzyscItemClick()
{
    DiagnosticLog::instance().clear();
}

void TFormDebug::InfoClick(const QModelIndex &index)
{
    m_info->setToolTip(index.data().toString());
}

void TFormDebug::paintSearchText(const QColor &color)
{
    QPalette palette = m_search->palette();
    palette.setColor(QPalette::Text, color);
    m_search->setPalette(palette);
}

// Searches below the current row without wrapping: with row 4 current it begins at row 5, with no
// current row at 0. When nothing is found the current row stays, so a repeated call after the last
// match returns false again.
bool TFormDebug::findNext()
{
    const QString needle = m_search->text();
    if (needle.isEmpty())
        return false;
    const DiagnosticLog &log = DiagnosticLog::instance();
    const QModelIndex current = m_info->currentIndex();
    const int start = current.isValid() ? current.row() + 1 : 0;
    for (int row = start; row < log.rowCount(); ++row) {
        if (log.line(row).contains(needle, Qt::CaseSensitive)) {
            const QModelIndex found = log.index(row);
            m_info->setCurrentIndex(found);
            m_info->scrollTo(found);
            return true;
        }
    }
    return false;
}

bool TFormDebug::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
            // Red marks text not yet searched for. Returning false lets the field handle the key
            // as usual.
            paintSearchText(Qt::red);
            return false;
        }
        if (m_search->text().isEmpty())
            return false;
        findNext();
        // Black means the search has run, whether or not it found a line; returning true keeps
        // Enter from the field itself.
        paintSearchText(Qt::black);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
