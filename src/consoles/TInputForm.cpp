/*
 * Asks for a name in a dialog laid out at fixed pixel positions. askName() runs it modally and
 * reads the edit afterwards, while showEvent() centres the window and selects the text, so typing
 * replaces the name passed in.
 */
#include "TInputForm.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

const QSize kClientSize(249, 72);

} // namespace

TInputForm::TInputForm(const QString &name, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_edit(new QLineEdit(name, this))
    , m_ok(new QPushButton(tr("OK"), this))
    , m_cancel(new QPushButton(tr("Anuluj"), this))
{
    setObjectName(QStringLiteral("InputForm"));
    setWindowTitle(tr("Wprowadź nazwę grupy"));
    setFixedSize(kClientSize);
    m_edit->setObjectName(QStringLiteral("EditGroupName"));
    // The edit already holds the name here, so a longer one is cut to its first 20 characters.
    m_edit->setMaxLength(kMaxLength);
    m_edit->setGeometry(8, 8, 233, 21);
    m_ok->setObjectName(QStringLiteral("ButtonOK"));
    m_ok->setGeometry(40, 40, 75, 25);
    m_ok->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("ButtonCancel"));
    m_cancel->setGeometry(134, 40, 75, 25);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TInputForm::askName(const QString &name, QWidget *parent)
{
    TInputForm form(name, parent);
    // The result of exec() is not kept, so the caller cannot tell "Anuluj" from "OK".
    form.exec();
    return form.name();
}

QString TInputForm::name() const
{
    return m_edit->text();
}

void TInputForm::showEvent(QShowEvent *event)
{
    // Centred on the desktop, whoever opened it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_edit->setFocus();
    m_edit->selectAll();
    QDialog::showEvent(event);
}
