/*
 * Builds the options form and ties each field to its setting. Plain check boxes and the colour
 * list are left to UstawBinder. The skin box is wired by hand because it shows the opposite of the
 * stored value, and the two time fields take their text only on Enter. The caption font bypasses
 * the settings here and goes straight to the speed-dial panel.
 */
#include "WindowOptions.h"

#include "AutoHide.h"

#include "foundation/AutoHideCountdown.h"
#include "foundation/ClientKeys.h"
#include "foundation/Settings.h"
#include "foundation/WindowKeys.h"
#include "telephony/FastDialPanel.h"
#include "widgets/ColourScheme.h"
#include "widgets/UstawBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalBlocker>

WindowOptions::WindowOptions(Settings &settings, UstawBinder &binder, AutoHide &autoHide, FastDialPanel &fastDial,
                             QWidget *parent)
    : QGroupBox(tr("Okno programu"), parent)
    , m_settings(settings)
    , m_autoHide(autoHide)
{
    setObjectName(QStringLiteral("WindowOptions"));
    auto *form = new QFormLayout(this);

    // Checked for the plain look: the stored value says whether the skin is on.
    m_skin = new QCheckBox(tr("Wygląd modern"), this);
    m_skin->setObjectName(QStringLiteral("SkinCheckBox"));
    m_skin->setChecked(!settings.get(Keys::Skora));
    connect(m_skin, &QCheckBox::toggled, this, [this](bool plain) { m_settings.set(Keys::Skora, !plain); });
    connect(&settings, &Settings::changed, m_skin, [this](const QString &name) {
        if (name == QLatin1String(Keys::Skora.name)) {
            // Without the blocker setChecked would emit toggled and write the setting again from
            // within its own change notice.
            const QSignalBlocker quiet(m_skin);
            m_skin->setChecked(!m_settings.get(Keys::Skora));
        }
    });
    form->addRow(m_skin);

    m_kolory = new QComboBox(this);
    m_kolory->setObjectName(QStringLiteral("Kolory"));
    m_kolory->addItems(ColourScheme::names());
    binder.bindIndex(m_kolory, Keys::Kolory);
    form->addRow(tr("Kolory"), m_kolory);

    m_ukrywaj = new QCheckBox(tr("Ukrywaj okno po czasie [s]"), this);
    m_ukrywaj->setObjectName(QStringLiteral("Ukrywaj"));
    binder.bindCheck(m_ukrywaj, Keys::Ukrywaj);
    connect(m_ukrywaj, &QCheckBox::toggled, this, &WindowOptions::enableTimeFields);
    m_czasWys = new QLineEdit(this);
    m_czasWys->setObjectName(QStringLiteral("Czas_wys"));
    // QLineEdit emits returnPressed only for text its validator accepts, so an empty field or a
    // number above 86400 never reaches the handler below.
    m_czasWys->setValidator(new QIntValidator(0, 86400, m_czasWys));
    // The period is held in milliseconds and shown in ticks: 30000 ms with a tick of 1000 ms would
    // show 30.
    m_czasWys->setText(QString::number(autoHide.countdown().reloadMs() / AutoHideCountdown::kTickMs));
    // Enter takes the time; below three seconds the field empties and the old time stays.
    connect(m_czasWys, &QLineEdit::returnPressed, this, [this] {
        if (!m_autoHide.acceptSeconds(m_czasWys->text()))
            m_czasWys->clear();
    });
    form->addRow(m_ukrywaj, m_czasWys);
    m_czasWysNot = new QLineEdit(this);
    m_czasWysNot->setObjectName(QStringLiteral("Czas_wys_not"));
    m_czasWysNot->setValidator(new QIntValidator(0, 86400, m_czasWysNot));
    m_czasWysNot->setText(settings.get(Keys::CzasWysNot));
    connect(m_czasWysNot, &QLineEdit::returnPressed, this, [this] {
        // This time is written to the settings directly, not through AutoHide. Text that
        // parseSeconds refuses empties the field and leaves the stored time alone.
        if (const auto seconds = AutoHideCountdown::parseSeconds(m_czasWysNot->text()))
            m_settings.set(Keys::CzasWysNot, QString::number(*seconds));
        else
            m_czasWysNot->clear();
    });
    form->addRow(tr("Ukrywaj notatki po [s]"), m_czasWysNot);

    auto *onTop = new QCheckBox(tr("Zawsze na wierzchu"), this);
    onTop->setObjectName(QStringLiteral("NaWierzchu"));
    binder.bindCheck(onTop, Keys::NaWierzchu);
    form->addRow(onTop);
    auto *atTray = new QCheckBox(tr("Uruchamiaj schowany w zasobniku"), this);
    atTray->setObjectName(QStringLiteral("StartAtTray"));
    binder.bindCheck(atTray, Keys::StartAtTray);
    form->addRow(atTray);

    auto *font = new QComboBox(this);
    font->setObjectName(QStringLiteral("FastDialFont"));
    font->addItems(FastDialPanel::captionFontChoices());
    font->setCurrentIndex(fastDial.captionFontIndex());
    // activated reports only choices made by the user, so setting the index from code does not
    // call setCaptionFont.
    connect(font, &QComboBox::activated, &fastDial, &FastDialPanel::setCaptionFont);
    form->addRow(tr("Czcionka numerów skróconych"), font);
    // Sets the first state by hand, since toggled reports later changes only. It must stay after
    // both time fields are created, because enableTimeFields uses their pointers.
    enableTimeFields();
}

void WindowOptions::enableTimeFields()
{
    for (QLineEdit *field : {m_czasWys, m_czasWysNot})
        field->setEnabled(m_ukrywaj->isChecked());
}
