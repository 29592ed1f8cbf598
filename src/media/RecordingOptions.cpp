/*
 * Shows the recording settings and writes changes in the combo boxes back as they are made, while
 * the limit waits for Return. load() and fillPhones() copy settings into the controls, and
 * storeChoices() gathers the combo boxes into one store() call. m_loading separates the two
 * directions: while it is set, changes made by the code are not stored. Audio devices are listed
 * on the first show, and until then their stored names pass through unchanged.
 */
#include "RecordingOptions.h"

#include "RecordingFolder.h"
#include "RecordingSettings.h"
#include "WaveInOut.h"

#include "link/OwnPhonesModel.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QComboBox *comboNamed(const char *name, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    return combo;
}

} // namespace

RecordingOptions::RecordingOptions(RecordingSettings &settings, const OwnPhonesModel &ownPhones, QWidget *parent)
    : QGroupBox(tr("Nagrywanie rozmów z karty dźwiękowej"), parent)
    , m_settings(settings)
    , m_ownPhones(ownPhones)
{
    setObjectName(QStringLiteral("gbRecording"));
    buildControls();
    // Loaded before the signals are connected, so filling the controls stores nothing.
    load();
    // activated comes only from the user, not from setCurrentIndex().
    for (QComboBox *combo : {m_waveIn, m_waveOut, m_mode, m_channel, m_overrun})
        connect(combo, &QComboBox::activated, this, &RecordingOptions::storeChoices);
    // The telephone can be typed, so its text is watched; this signal also fires on changes by
    // code, which m_loading filters in storeChoices().
    connect(m_phone, &QComboBox::currentTextChanged, this, &RecordingOptions::storeChoices);
    connect(m_limit, &QLineEdit::returnPressed, this, &RecordingOptions::limitEntered);
    // textEdited does not fire on setText(), so the colour marks just what the user typed and has
    // not confirmed with Return.
    connect(m_limit, &QLineEdit::textEdited, this,
            [this] { m_limit->setStyleSheet(QStringLiteral("background-color: #ffffc0")); });
    connect(m_chooseFolder, &QPushButton::clicked, this, &RecordingOptions::chooseFolder);
    connect(&ownPhones, &QAbstractItemModel::modelReset, this, &RecordingOptions::fillPhones);
}

void RecordingOptions::buildControls()
{
    m_waveIn = comboNamed("cbWaveInDevice", this);
    m_waveOut = comboNamed("cbWaveOutDevice", this);
    m_mode = comboNamed("cbRecordingMode", this);
    // The position of an item is the number stored, so the order here has to match the mode values
    // in RecordingSettings; the same goes for channel and overrun action.
    m_mode->addItems(
        {tr("ręczny"), tr("automatyczny start, ręczne zachowanie"), tr("automatyczny start i zachowanie")});
    m_phone = comboNamed("cbRecordedPhone", this);
    m_phone->setEditable(true);
    m_channel = comboNamed("cbRecordedChannel", this);
    m_channel->addItems({tr("Lewy"), tr("Prawy")});
    m_overrun = comboNamed("cbOnRecordStorageOverrun", this);
    m_overrun->addItems({tr("kasuj najstarsze"), tr("zatrzymaj nagr.")});
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(QStringLiteral("edStorageFolder"));
    m_folder->setReadOnly(true);
    m_chooseFolder = new QPushButton(QStringLiteral("..."), this);
    m_chooseFolder->setObjectName(QStringLiteral("btnSelectStorageFolder"));
    m_limit = new QLineEdit(this);
    m_limit->setObjectName(QStringLiteral("edStorageLimit"));
    m_limit->setMaxLength(5);
    m_limit->setMaximumWidth(60);

    auto *form = new QFormLayout(this);
    form->addRow(tr("Wejście audio"), m_waveIn);
    form->addRow(tr("Wyjście audio"), m_waveOut);
    form->addRow(tr("Tryb nagrywania"), m_mode);
    form->addRow(tr("Nagrywany telefon"), m_phone);
    form->addRow(tr("Kanał"), m_channel);
    auto *folder = new QHBoxLayout;
    folder->addWidget(m_folder, 1);
    folder->addWidget(m_chooseFolder);
    form->addRow(tr("Katalog nagrań"), folder);
    auto *limit = new QHBoxLayout;
    limit->addWidget(new QLabel(tr("Po przekroczeniu"), this));
    limit->addWidget(m_limit);
    limit->addWidget(new QLabel(tr(" MB  --->"), this));
    limit->addWidget(m_overrun, 1);
    form->addRow(limit);
}

void RecordingOptions::showEvent(QShowEvent *event)
{
    QGroupBox::showEvent(event);
    // Later show events do not enumerate the devices again.
    if (!m_devicesListed)
        listDevices();
}

void RecordingOptions::listDevices()
{
    // The former value is put back at the end, not false: load() calls this while it is still
    // filling other controls.
    const bool loading = m_loading;
    m_loading = true;
    const QStringList inputs = WaveInOut::captureDeviceNames();
    const QStringList outputs = WaveInOut::playbackDeviceNames();
    m_waveIn->clear();
    m_waveIn->addItems(inputs);
    m_waveIn->setCurrentIndex(WaveInOut::indexOfName(inputs, m_settings.captureDevice()));
    m_waveOut->clear();
    m_waveOut->addItems(outputs);
    m_waveOut->setCurrentIndex(WaveInOut::indexOfName(outputs, m_settings.playbackDevice()));
    m_devicesListed = true;
    m_loading = loading;
}

void RecordingOptions::load()
{
    m_loading = true;
    if (m_devicesListed)
        listDevices();
    m_mode->setCurrentIndex(m_settings.mode());
    m_channel->setCurrentIndex(m_settings.channel());
    m_overrun->setCurrentIndex(m_settings.overrunAction());
    fillPhones();
    m_folder->setText(RecordingFolder::resolve(m_settings.folder()));
    m_limit->setText(QString::number(m_settings.storageLimitMB()));
    m_limit->setStyleSheet(QString());
    m_loading = false;
}

void RecordingOptions::fillPhones()
{
    const bool loading = m_loading;
    m_loading = true;
    // Read before clear(), and put back afterwards even when the number is not among the own
    // telephones. Without m_loading, clear() would store an empty number.
    const QString recorded = m_settings.recordedPhone();
    m_phone->clear();
    for (const OwnPhonesModel::Phone &phone : m_ownPhones.phones())
        m_phone->addItem(phone.number);
    m_phone->setEditText(recorded);
    m_loading = loading;
}

void RecordingOptions::storeChoices()
{
    if (m_loading)
        return;
    RecordingSettings::Choices choices;
    // The first entry (the default device) is stored as no choice; devices not
    // listed yet stay as they were.
    choices.captureDevice = !m_devicesListed               ? m_settings.captureDevice()
                            : m_waveIn->currentIndex() > 0 ? m_waveIn->currentText()
                                                           : QString();
    choices.playbackDevice = !m_devicesListed                ? m_settings.playbackDevice()
                             : m_waveOut->currentIndex() > 0 ? m_waveOut->currentText()
                                                             : QString();
    // An empty selection is -1 and is stored as the first choice.
    choices.mode = qMax(0, m_mode->currentIndex());
    choices.recordedPhone = m_phone->currentText().trimmed();
    choices.overrunAction = qMax(0, m_overrun->currentIndex());
    choices.channel = qMax(0, m_channel->currentIndex());
    // The choices go in one call, so a change in one control also writes the current values of the
    // others.
    m_settings.store(choices);
}

void RecordingOptions::limitEntered()
{
    // The setting decides whether the text is valid: accepted, it loses the colour; refused, it
    // gives way to the stored limit.
    if (m_settings.setStorageLimitText(m_limit->text()))
        m_limit->setStyleSheet(QString());
    else
        m_limit->setText(QString::number(m_settings.storageLimitMB()));
}

void RecordingOptions::chooseFolder()
{
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Wskaż katalog dla plików nagrań audio.\nMusisz mieć uprawnienia zapisu do wskazanego katalogu."),
        m_folder->text());
    if (chosen.isEmpty())
        return;
    // The path is stored as chosen and shown with its trailing separator. Cancelling the dialog
    // gives an empty string and changes nothing.
    m_settings.setFolder(chosen);
    m_folder->setText(RecordingFolder::resolve(chosen));
}
