#include "VoipConfigPage.h"

#include "VoipModule.h"

#include "foundation/ClientKeys.h"
#include "link/LoginSession.h"
#include "link/PasswordCipher.h"
#include "widgets/PendingField.h"
#include "widgets/UstawBinder.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
} // namespace

VoipConfigPage::VoipConfigPage(VoipModule &voip, UstawBinder &binder, LoginSession &session, QWidget *parent)
    : QWidget(parent)
    , m_voip(voip)
    , m_binder(binder)
{
    setObjectName(QStringLiteral("tabVoipConfig"));
    auto *columns = new QHBoxLayout(this);
    auto *form = new QFormLayout;
    columns->addLayout(form, 3);
    // The caption serves both as the visible row label and as the edit's accessible name.
    auto add = [this, form](const char *name, const QString &caption, const char *key, bool masked = false) {
        QLineEdit *edit = addField(name, caption, key, masked);
        form->addRow(caption, edit);
    };
    add("strVoip_Registrar", tr("Serwer Rejestracji"), Keys::VoipRegistrar.name);
    add("strVoip_Proxy", tr("Serwer Proxy (opcjonalnie)"), Keys::VoipProxy.name);
    add("strVoip_Port", tr("Port lokalny klienta"), Keys::VoipPort.name);
    add("strVoip_Expire", tr("Odnawianie rejestracji co:"), Keys::VoipExpire.name);
    add("strVoip_STUN", tr("Serwer STUN"), Keys::VoipStun.name);
    add("strVoip_User", tr("Login użytkownika"), Keys::VoipUser.name);
    add("strVoip_Password", tr("Hasło użytkownika"), Keys::VoipPassword.name, true);
    add("strVoip_Realm", tr("Domena/Realm autoryzacji"), Keys::VoipRealm.name);
    add("strVoip_LogFileName", tr("Plik logowania"), Keys::VoipLogFileName.name);
    // Shown only while the field is empty; it is never part of the text that is stored.
    field(QStringLiteral("strVoip_LogFileName"))->setPlaceholderText(QStringLiteral("quorix_voip.log"));
    add("strVoip_LogSipLevel", tr("Poziom logowania SIP [0..6]"), Keys::VoipLogSipLevel.name);
    add("strVoip_LogAppLevel", tr("Poziom logowania aplikacji [0..6]"), Keys::VoipLogAppLevel.name);
    m_registerAtStart = new QCheckBox(tr("Połącz z serwerem przy uruchamianiu programu"), this);
    m_registerAtStart->setObjectName(QStringLiteral("nVoip_RegisterAtStart"));
    m_useIce = new QCheckBox(tr("Używaj ICE"), this);
    m_useIce->setObjectName(QStringLiteral("chbVoipUseIce"));
    form->addRow(m_registerAtStart);
    form->addRow(m_useIce);
    m_register = new QPushButton(tr("Zarejestruj na serwerze"), this);
    m_register->setObjectName(QStringLiteral("btnVoipRegister"));
    form->addRow(m_register);

    m_codecs = new QTableWidget(0, 2, this);
    m_codecs->setObjectName(QStringLiteral("ValueListEditor1"));
    m_codecs->setHorizontalHeaderLabels({tr("Kodek"), tr("Priorytet: 0 (wyłączony)...255")});
    m_codecs->horizontalHeader()->setStretchLastSection(true);
    m_codecs->verticalHeader()->setVisible(false);
    columns->addWidget(m_codecs, 2);

    // Must follow the fields and check boxes, since it finds the edits by name and walks m_fields.
    bindFields(session);
    connect(m_register, &QPushButton::clicked, this, [this] {
        // Stored first, so text still pending is in the settings before registration is requested.
        saveAll();
        m_voip.registerClicked();
    });
    // Keeps the button disabled while a registration runs, so a second one cannot be started from
    // here.
    connect(&m_voip, &VoipModule::registerRunningChanged, m_register,
            [this](bool running) { m_register->setEnabled(!running); });
    // Queued: an edit in the table rebuilds its rows, which must not happen inside the edit.
    connect(&m_voip, &VoipModule::codecsChanged, this, &VoipConfigPage::fillCodecs, Qt::QueuedConnection);
    // The first fill below does not reach this handler, because fillCodecs blocks the table's
    // signals.
    connect(m_codecs, &QTableWidget::cellChanged, this, &VoipConfigPage::codecEdited);
    fillCodecs();
}

QLineEdit *VoipConfigPage::addField(const char *objectName, const QString &caption, const char *key, bool masked)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setAccessibleName(caption);
    // Hides the characters on screen only; the edit still holds the plain text, which is
    // enciphered on its way to the settings.
    if (masked)
        edit->setEchoMode(QLineEdit::Password);
    // Being in this list is what gives a field its pending mark and its saving; a line edit
    // created elsewhere would have neither.
    m_fields.push_back({edit, key});
    return edit;
}

QLineEdit *VoipConfigPage::field(const QString &objectName) const
{
    return findChild<QLineEdit *>(objectName);
}

// The password's two converters keep a reference to the session and ask it for the key at each
// conversion. The session must therefore outlive the bindings, and whatever key it holds at that
// moment is the one used.
void VoipConfigPage::bindFields(LoginSession &session)
{
    // Keeps markPending from colouring fields while they are being bound.
    m_loading = true;
    // The ten plain fields; the password is bound separately because it needs converting in both
    // directions.
    const std::vector<std::pair<QLineEdit *, TextKey>> texts{
        {field(QStringLiteral("strVoip_Registrar")), Keys::VoipRegistrar},
        {field(QStringLiteral("strVoip_Proxy")), Keys::VoipProxy},
        {field(QStringLiteral("strVoip_Port")), Keys::VoipPort},
        {field(QStringLiteral("strVoip_Expire")), Keys::VoipExpire},
        {field(QStringLiteral("strVoip_STUN")), Keys::VoipStun},
        {field(QStringLiteral("strVoip_User")), Keys::VoipUser},
        {field(QStringLiteral("strVoip_Realm")), Keys::VoipRealm},
        {field(QStringLiteral("strVoip_LogFileName")), Keys::VoipLogFileName},
        {field(QStringLiteral("strVoip_LogSipLevel")), Keys::VoipLogSipLevel},
        {field(QStringLiteral("strVoip_LogAppLevel")), Keys::VoipLogAppLevel},
    };
    // On request means that typing alone does not store: save and saveAll ask for it through the
    // binder.
    for (const auto &[edit, key] : texts)
        m_binder.bindText(edit, key, {}, UstawBinder::Store::OnRequest);
    // The SIP password: enciphered in the settings, never in the log.
    m_binder.bindText(
        field(QStringLiteral("strVoip_Password")), Keys::VoipPassword, {QString(), QByteArray(), true},
        UstawBinder::Store::OnRequest,
        {[&session](const QString &text) { return PasswordCipher::encipher(text, session.cipherKey()); },
         [&session](const QString &stored) { return PasswordCipher::decipher(stored, session.cipherKey()); }});
    m_binder.bindCheck(m_registerAtStart, Keys::VoipRegisterAtStart);
    m_binder.bindCheck(m_useIce, Keys::VoipUseIce);
    // Connected after the box is bound, so a toggle during the binding does not rebuild the
    // options.
    connect(m_useIce, &QCheckBox::toggled, this, [this] { m_voip.rebuildOptions(); });
    for (const Field &entry : m_fields) {
        // textEdited comes from the user's typing and not from setText, so a value loaded into the
        // field does not mark it. The handlers capture copies and do not depend on where m_fields
        // keeps its entries.
        connect(entry.edit, &QLineEdit::textEdited, this, [this, edit = entry.edit] { markPending(edit); });
        connect(entry.edit, &QLineEdit::returnPressed, this, [this, entry] { save(entry); });
    }
    m_loading = false;
}

bool VoipConfigPage::isPending(const QLineEdit *edit) const
{
    return PendingField::isPending(edit);
}

void VoipConfigPage::markPending(QLineEdit *edit)
{
    if (m_loading)
        return;
    PendingField::mark(edit);
}

void VoipConfigPage::save(const Field &entry)
{
    PendingField::clear(entry.edit);
    m_binder.ustaw(QString::fromLatin1(entry.key), 1);
    m_voip.rebuildOptions();
}

void VoipConfigPage::saveAll()
{
    for (const Field &entry : m_fields) {
        PendingField::clear(entry.edit);
        m_binder.ustaw(QString::fromLatin1(entry.key), 1);
    }
}

void VoipConfigPage::fillCodecs()
{
    // Filled without the change handler, which would store every row again.
    const QSignalBlocker quiet(m_codecs);
    const QList<VoipModule::CodecRow> rows = m_voip.codecRows();
    // Rows that remain keep their old items until setItem below replaces them; the table owns the
    // items and deletes the replaced ones.
    m_codecs->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        auto *name = new QTableWidgetItem(rows[row].name);
        // Clears only the editable flag, so the name can still be selected. It has to stay
        // unchanged because codecEdited uses it to tell the module which codec is meant.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        m_codecs->setItem(row, 0, name);
        m_codecs->setItem(row, 1, new QTableWidgetItem(QString::number(rows[row].priority)));
    }
}

void VoipConfigPage::codecEdited(int row, int column)
{
    // The signal comes for either column, and a row may still lack one of its items; only a
    // priority with its name beside it goes on.
    if (column != 1 || !m_codecs->item(row, 0) || !m_codecs->item(row, 1))
        return;
    // The codec is identified by name, not by row, and the text is passed as typed, leaving its
    // interpretation to the module.
    m_voip.setCodecPriorityText(m_codecs->item(row, 0)->text(), m_codecs->item(row, 1)->text());
}
