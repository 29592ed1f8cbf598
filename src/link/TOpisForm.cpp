/*
 * Edits a description of up to 64 characters and its visibility switch. The two separator
 * characters are kept out twice: the event filter swallows them while typing, and text() strips
 * whatever came in by another way.
 */
#include "TOpisForm.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

TOpisForm::TOpisForm(QWidget *parent)
    : QDialog(parent)
    , m_edit(new QLineEdit(this))
    , m_on(new QCheckBox(tr("Pokazuj opis innym użytkownikom"), this))
{
    setObjectName(QStringLiteral("OpisForm"));
    setWindowTitle(tr("Ustaw status"));
    m_edit->setObjectName(QStringLiteral("EditOpis"));
    m_edit->setMaxLength(64);
    // "&" separates the fields of the command that carries the text; "'" is refused with it.
    m_edit->installEventFilter(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addWidget(m_on);
    layout->addWidget(buttons);
    resize(360, height());
}

// Setting the text bypasses the key filter, so forbidden characters may be displayed until text()
// drops them. Text beyond the length limit is cut.
void TOpisForm::setDescription(const QString &text, bool on)
{
    m_edit->setText(text);
    m_on->setChecked(on);
}

// Catches pasted or preset text that no key press carried: "A&B's" is returned as "ABs".
QString TOpisForm::text() const
{
    QString text = m_edit->text();
    text.remove(u'&');
    text.remove(u'\'');
    return text;
}

bool TOpisForm::isOn() const
{
    return m_on->isChecked();
}

bool TOpisForm::eventFilter(QObject *watched, QEvent *event)
{
    // The event type must be tested before the cast, which is valid only for key events. Returning
    // true below stops the key from reaching the field.
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed == QStringLiteral("&") || typed == QStringLiteral("'"))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
