/*
 * Collects one recommendation in a form and inserts it as a database record. The constructor
 * builds the form, restores the stored position and fills the installer list; save() checks the
 * choice, passes the number and the texts through SqlQuote and inserts the row. A window opened
 * from a call then closes, any other is emptied for the next entry. The settings object is held by
 * reference and must outlive the window, because closeEvent() writes the position to it.
 */
#include "TfrmInstalator.h"

#include "db/QueryResult.h"
#include "db/ServiceInstDB.h"
#include "db/ServiceInstRedirDB.h"
#include "db/SessionDB.h"
#include "db/SqlQuote.h"
#include "foundation/MessageBoxService.h"
#include "foundation/RegistryToolbox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTime>

namespace {
constexpr int kCommentLimit = 255;
}

TfrmInstalator::TfrmInstalator(RegistryToolbox &settings, const Session &session, bool fromCall, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_settings(settings)
    , m_session(session)
    , m_fromCall(fromCall)
    , m_edTelefon(new QLineEdit(this))
    , m_cboxPabxType(new QComboBox(this))
    , m_cboxInstaller(new QComboBox(this))
    , m_chbOther(new QCheckBox(tr("Nowy:"), this))
    , m_edInstaller(new QLineEdit(this))
    , m_edKomentarz(new QPlainTextEdit(this))
    , m_btnZapisz(new QPushButton(fromCall ? tr("Zapisz i zamknij") : tr("Zapisz"), this))
{
    setObjectName(QStringLiteral("frmInstalator"));
    // Closing also deletes the window, so a plain pointer kept elsewhere dangles afterwards. The
    // deletion is deferred to the event loop, which lets save() return normally after its close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Instalator polecony dla klienta") + QStringLiteral(", ") +
                   QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    m_edTelefon->setObjectName(QStringLiteral("edTelefon"));
    m_edTelefon->setMaxLength(60);
    m_cboxPabxType->setObjectName(QStringLiteral("cboxPabxType"));
    m_cboxPabxType->addItems(exchangeModels());
    m_cboxInstaller->setObjectName(QStringLiteral("cboxInstaller"));
    m_chbOther->setObjectName(QStringLiteral("chbOther"));
    m_edInstaller->setObjectName(QStringLiteral("edInstaller"));
    m_edInstaller->setMaxLength(127);
    // Matches the unchecked box: toggled fires only on a change, so the starting state has to be
    // set by hand.
    m_edInstaller->setEnabled(false);
    m_edKomentarz->setObjectName(QStringLiteral("edKomentarz"));
    m_btnZapisz->setObjectName(QStringLiteral("btnZapisz"));

    auto *form = new QFormLayout(this);
    form->addRow(tr("Telefon klienta"), m_edTelefon);
    form->addRow(tr("Centrala"), m_cboxPabxType);
    form->addRow(tr("Instalator"), m_cboxInstaller);
    form->addRow(m_chbOther, m_edInstaller);
    form->addRow(tr("Komentarz"), m_edKomentarz);
    form->addRow(QString(), m_btnZapisz);

    connect(m_chbOther, &QCheckBox::toggled, m_edInstaller, &QWidget::setEnabled);
    // The inverse of the connection above, so exactly one of the list and the name field accepts
    // input.
    connect(m_chbOther, &QCheckBox::toggled, m_cboxInstaller, [this](bool on) { m_cboxInstaller->setEnabled(!on); });
    connect(m_edKomentarz, &QPlainTextEdit::textChanged, this, [this] {
        // The comment column holds 255 characters.
        const QString text = m_edKomentarz->toPlainText();
        // setPlainText() emits textChanged again, but the second pass finds 255 characters and
        // stops. A pasted text of 300 characters thus loses its last 45.
        if (text.size() > kCommentLimit)
            m_edKomentarz->setPlainText(text.left(kCommentLimit));
    });
    connect(m_btnZapisz, &QPushButton::clicked, this, &TfrmInstalator::save);

    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    // Without a stored position the window opens near the lower right corner: the 1024 x 768
    // fallback gives left 624 and top 618.
    const int top = settings.readInteger(QStringLiteral("InstPosTop"), screen.height() - 150);
    const int left = settings.readInteger(QStringLiteral("InstPosLeft"), screen.width() - 400);
    // Kept so that closeEvent() can tell whether the user moved the window.
    m_openedAt = QPoint(left, top);
    move(m_openedAt);
    loadInstallers();
}

QStringList TfrmInstalator::exchangeModels()
{
    return {QStringLiteral("Quorix CTS-100"), QStringLiteral("Quorix CTS-200"), QStringLiteral("Quorix CTS-400"),
            QStringLiteral("Quorix IPX"), tr("Inna centrala")};
}

void TfrmInstalator::setCaller(const QString &number, const QString &name)
{
    m_edTelefon->setText(number);
    // An unknown name leaves the comment as it is instead of blanking it.
    if (!name.isEmpty())
        m_edKomentarz->setPlainText(name);
}

void TfrmInstalator::loadInstallers()
{
    m_cboxInstaller->clear();
    QueryResult installers;
    ServiceInstDB(m_session.database).ReadAll(installers);
    // Column 1 is the visible text and column 0 the id that save() reads back through
    // currentData().
    for (const QStringList &row : std::as_const(installers.rows))
        m_cboxInstaller->addItem(row.value(1), row.value(0).toInt());
    // Filling an empty combo box selects its first entry. Index -1 undoes that, so the user has to
    // choose and save() can detect that nobody was chosen.
    m_cboxInstaller->setCurrentIndex(-1);
}

bool TfrmInstalator::save()
{
    const bool newInstaller = m_chbOther->isChecked();
    if (!newInstaller && m_cboxInstaller->currentIndex() < 0) {
        MessageBoxService::ask(tr("Ostrel"), tr("Wybierz instalatora z listy."), MessageBoxService::Icon::Warning);
        return false;
    }
    // The test runs on the SqlQuote result because that is the text that goes into the record.
    if (newInstaller && SqlQuote(m_edInstaller->text()).isEmpty()) {
        MessageBoxService::ask(tr("Ostrel"), tr("Wpisz nazwę nowego instalatora."), MessageBoxService::Icon::Warning);
        return false;
    }

    ServiceInstRedirDB record(m_session.database);
    record.userId = m_session.userId;
    record.exchangeType = m_cboxPabxType->currentIndex();
    record.number = SqlQuote(m_edTelefon->text());
    // Here -1 marks an installer who is not in the list; otherwise it is the id that
    // loadInstallers() stored with the entry.
    record.installerId = newInstaller ? -1 : m_cboxInstaller->currentData().toInt();
    // A new installer has no id yet: its name leads the comment.
    const QString comment = SqlQuote(m_edKomentarz->toPlainText());
    // The name "Alfa" with the comment "pilne" gives "Nowy: Alfa; pilne", and without a comment
    // just "Nowy: Alfa". The prefix and the name lengthen the text, so it is cut again to 255; the
    // cut takes the end, which keeps the name.
    record.comment = newInstaller ? (tr("Nowy: ") + SqlQuote(m_edInstaller->text()) +
                                     (comment.isEmpty() ? QString() : QStringLiteral("; ") + comment))
                                        .left(kCommentLimit)
                                  : comment;
    const int status = record.InsertData();
    // On failure the fields keep their contents, so the user can press the button again.
    if (status != 0) {
        MessageBoxService::ask(tr("Ostrel"), tr("Ostrel") + QLatin1Char(' ') + QString::number(status),
                               MessageBoxService::Icon::Error);
        return false;
    }
    if (m_fromCall) {
        close();
    } else {
        clearFields();
        // Also drops the chosen installer, which clearFields() does not touch.
        loadInstallers();
    }
    return true;
}

void TfrmInstalator::clearFields()
{
    m_edTelefon->clear();
    m_edInstaller->clear();
    m_edKomentarz->clear();
    // Unchecking a checked box fires toggled, which enables the list and disables the name field
    // again.
    m_chbOther->setChecked(false);
    m_cboxPabxType->setCurrentIndex(0);
}

void TfrmInstalator::closeEvent(QCloseEvent *event)
{
    // An unmoved window writes nothing, so without a stored position the default keeps following
    // the screen size.
    if (pos() != m_openedAt) {
        m_settings.writeInteger(QStringLiteral("InstPosTop"), pos().y());
        m_settings.writeInteger(QStringLiteral("InstPosLeft"), pos().x());
    }
    QWidget::closeEvent(event);
}
