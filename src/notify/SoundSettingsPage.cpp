/*
 * Builds the sound settings page: for each event a switch, a path field, a file chooser and a test
 * button. The widgets are the meeting point: whatever changes them, be it the user, the chooser or
 * a missing file, reaches SoundPlayer through their change signals. The constructor creates the
 * rows, and bind() must come after it, since it ties those same widgets to the settings keys.
 */
#include "SoundSettingsPage.h"

#include "foundation/ClientKeys.h"

#include "notify/SoundPlayer.h"
#include "widgets/UstawBinder.h"

#include <QAudioDevice>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QStyle>
#include <QToolButton>

SoundSettingsPage::SoundSettingsPage(SoundPlayer &player, QWidget *parent)
    : QWidget(parent)
    , m_player(player)
{
    setObjectName(QStringLiteral("Dzwieki"));
    // The buttons call this function object and not askForFile() directly, so another chooser can
    // be put in its place.
    chooseFile = [this](const QString &current) { return askForFile(current); };
    auto *grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(0, 20); // the file fields stand under their captions
    // In the order of SoundPlayer::Event, because the index is used as the event number.
    const QString captions[] = {tr("Dla połączenia z serwerem"),
                                tr("Dla rozłączenia z serwerem"),
                                tr("Dla przychodzących wiadomości"),
                                tr("Dla terminarza"),
                                tr("Dla dzwonka CTI"),
                                tr("Dla dzwonka VoIP")};
    for (int event = 0; event < SoundPlayer::kEventCount; ++event)
        addRow(event, captions[event]);
    // Without a sound device the sounds stay silent; the page says why.
    auto *noDevice = new QLabel(tr("Nie znaleziono urządzenia dźwiękowego - dźwięki nie będą słyszalne."), this);
    noDevice->setObjectName(QStringLiteral("lblNoSoundDevice"));
    noDevice->setWordWrap(true);
    noDevice->setStyleSheet(QStringLiteral("color: #a04000;"));
    grid->addWidget(noDevice, SoundPlayer::kEventCount * 2, 0, 1, 4);
    auto *devices = new QMediaDevices(this);
    const auto showDeviceState = [noDevice] { noDevice->setVisible(QMediaDevices::audioOutputs().isEmpty()); };
    connect(devices, &QMediaDevices::audioOutputsChanged, noDevice, showDeviceState);
    // The signal reports changes only, so the first state has to be set by hand.
    showDeviceState();
    grid->setRowStretch(SoundPlayer::kEventCount * 2 + 1, 1);

    // A file that failed to play shows "Brak pliku"; the field stores it.
    connect(&m_player, &SoundPlayer::fileMissing, this,
            [this](int event) { m_rows[event].path->setText(SoundPlayer::kNoFile); });
}

// Creates the widgets of one event, gives the player its starting switch and connects them. Needs
// the grid layout to be in place already, as the cast below relies on it.
void SoundSettingsPage::addRow(int event, const QString &caption)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    // Object names count from 1: event 0 has "Dz1", "Sciezka1", "btnSciezka1" and "btnTest1".
    const QString number = QString::number(event + 1);
    Row &row = m_rows[event];

    row.enabled = new QCheckBox(caption, this);
    row.enabled->setObjectName(QStringLiteral("Dz") + number);
    row.path = new QLineEdit(m_player.path(event), this);
    row.path->setObjectName(QStringLiteral("Sciezka") + number);
    row.choose = new QToolButton(this);
    row.choose->setObjectName(QStringLiteral("btnSciezka") + number);
    row.choose->setText(QStringLiteral("..."));
    row.choose->setToolTip(tr("Wybierz plik dźwiękowy"));
    row.test = new QToolButton(this);
    row.test->setObjectName(QStringLiteral("btnTest") + number);
    row.test->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    row.test->setToolTip(tr("Odtwórz"));
    // The server sounds would ring at every reconnection attempt: off until chosen.
    row.enabled->setChecked(event >= SoundPlayer::Message);
    // toggled() is not connected yet, and would stay silent for a box left unchecked, so the
    // player is told directly.
    m_player.setEnabled(event, row.enabled->isChecked());

    // Two grid rows per event: event 4 takes rows 8 and 9. Six events fill rows 0 to 11, which
    // leaves 12 for the device notice and 13 for the stretch.
    const int line = event * 2;
    grid->addWidget(row.enabled, line, 0, 1, 3);
    grid->addWidget(row.path, line + 1, 1);
    grid->addWidget(row.choose, line + 1, 2);
    grid->addWidget(row.test, line + 1, 3);

    connect(row.enabled, &QCheckBox::toggled, this, [this, event](bool on) { m_player.setEnabled(event, on); });
    // textChanged also fires for setText(), so a chosen file and the "no file" text take the same
    // way as typing. Writing back kNoFile after fileMissing repeats the value the player already
    // has, and setPath() emits nothing, so no loop arises.
    connect(row.path, &QLineEdit::textChanged, this,
            [this, event](const QString &path) { m_player.setPath(event, path); });
    connect(row.choose, &QToolButton::clicked, this, [this, event] {
        const QString chosen = chooseFile(m_rows[event].path->text());
        // An empty result means the dialog was cancelled; the old path stays.
        if (!chosen.isEmpty())
            m_rows[event].path->setText(chosen);
    });
    connect(row.test, &QToolButton::clicked, this, [this, event] { m_player.test(event); });
}

// Binds each switch and path to the key with the event's index and gives the bundled file as the
// path's default. The player is not mentioned, since it follows the widgets.
void SoundSettingsPage::bind(UstawBinder &binder)
{
    for (int event = 0; event < SoundPlayer::kEventCount; ++event) {
        const QString subject = QStringLiteral("dla dźwięku ") + QString::number(event + 1);
        binder.bindCheck(m_rows[event].enabled, Keys::Dz[event], {subject, {}});
        binder.bindText(m_rows[event].path, Keys::Sciezka[event], {subject, {}}, UstawBinder::Store::OnChange, {},
                        SoundPlayer::defaultPath(event));
    }
}

QString SoundSettingsPage::askForFile(const QString &current)
{
    const QFileInfo info(current);
    // Opens the dialog in the current file's folder. If that folder no longer exists, the empty
    // string leaves the starting place to Qt.
    const QString folder = info.dir().exists() ? info.absolutePath() : QString();
    return QFileDialog::getOpenFileName(this, tr("Wybierz plik dźwiękowy"), folder,
                                        tr("Pliki dźwiękowe") + QStringLiteral(" (*.wav *.mid)"));
}
