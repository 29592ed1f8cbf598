/*
 * Builds the console's group of settings controls and ties each to its stored value through the
 * UstawBinder. The constructor's order matters: build() makes the controls, bind() connects them
 * to their keys, and then the enabling of the others is set from the main check box and follows
 * it. The font size is stored as text, which TFormKonsolaPolaczen translates to and from its size
 * steps.
 */
#include "KonsolaPolaczenOptions.h"

#include "TFormKonsolaPolaczen.h"

#include "foundation/ClientKeys.h"
#include "widgets/UstawBinder.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The waits are typed as two digits.
constexpr int kLongestWait = 99;

// The parent owns the field; the object name is the handle by which it can be found among the
// parent's children.
QSpinBox *waitField(QWidget *parent, const char *name)
{
    auto *field = new QSpinBox(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setRange(0, kLongestWait);
    return field;
}

} // namespace

KonsolaPolaczenOptions::KonsolaPolaczenOptions(UstawBinder &binder, QWidget *parent)
    : QGroupBox(tr(" Dyspozytor "), parent)
{
    setObjectName(QStringLiteral("GroupBoxDyspozytor"));
    build();
    bind(binder);
    connect(m_enable, &QCheckBox::toggled, this, &KonsolaPolaczenOptions::enableOthers);
    // The toggled signal reports later changes only, so the state the box has after binding is
    // applied by hand once.
    enableOthers(m_enable->isChecked());
}

void KonsolaPolaczenOptions::build()
{
    auto *form = new QFormLayout(this);
    m_enable = new QCheckBox(tr("Aktywny Dyspozytor"), this);
    m_enable->setObjectName(QStringLiteral("CheckBoxEnableKonsolaPolaczen"));
    m_alwaysOnTop = new QCheckBox(tr("Zawsze na wierzchu"), this);
    m_alwaysOnTop->setObjectName(QStringLiteral("CheckBoxKonsolaPolaczenAlwaysOnTop"));
    auto *switches = new QHBoxLayout;
    switches->addWidget(m_enable);
    switches->addWidget(m_alwaysOnTop);
    switches->addStretch(1);
    // A row made of a layout alone spans both columns of the form, so the two switches do not line
    // up with the fields below.
    form->addRow(switches);

    m_small = new QRadioButton(tr("mała"), this);
    m_small->setObjectName(QStringLiteral("RadioButtonKonsolaPoleczenFontSmall"));
    m_medium = new QRadioButton(tr("średnia"), this);
    m_medium->setObjectName(QStringLiteral("RadioButtonKonsolaPolaczenFontMedium"));
    m_big = new QRadioButton(tr("duża"), this);
    m_big->setObjectName(QStringLiteral("RadioButtonKonsolaPolaczenFontBig"));
    auto *sizes = new QHBoxLayout;
    // The three buttons share this group box as parent, which makes them exclusive: choosing one
    // clears the other two without a button group.
    for (QRadioButton *button : {m_small, m_medium, m_big})
        sizes->addWidget(button);
    sizes->addStretch(1);
    form->addRow(tr("Wielkość Fontu:"), sizes);

    m_answeredWait = waitField(this, "EditKonsPolAnswWait");
    m_missedWait = waitField(this, "EditKonsPolUnanswWait");
    form->addRow(tr("pozostaw połączenie odebrane przez [s]:"), m_answeredWait);
    form->addRow(tr("pozostaw połączenie nieodebrane przez [s]:"), m_missedWait);
}

void KonsolaPolaczenOptions::bind(UstawBinder &binder)
{
    binder.bindCheck(m_enable, Keys::EnableKonsPol, {QStringLiteral("dla konsoli połączeń"), {}});
    binder.bindCheck(m_alwaysOnTop, Keys::KonsPolAOT, {QStringLiteral("dla konsoli połączeń na wierzchu"), {}});
    // Each button stands for the text fontSizeText gives for its step. KonsolaPolaczenWindowHost
    // reads that text back with fontStepOf, so the two functions must stay each other's inverse.
    binder.bindChoice({{m_small, TFormKonsolaPolaczen::fontSizeText(TFormKonsolaPolaczen::Small)},
                       {m_medium, TFormKonsolaPolaczen::fontSizeText(TFormKonsolaPolaczen::Medium)},
                       {m_big, TFormKonsolaPolaczen::fontSizeText(TFormKonsolaPolaczen::Big)}},
                      Keys::KonsPolFontSize, {QStringLiteral("dla wielkości fontu konsoli połączeń"), {}});
    binder.bindNumber(m_answeredWait, Keys::KonsPolAnswWait, {QStringLiteral("dla czasu połączeń odebranych"), {}});
    binder.bindNumber(m_missedWait, Keys::KonsPolUnanswWait, {QStringLiteral("dla czasu połączeń nieodebranych"), {}});
}

QRadioButton *KonsolaPolaczenOptions::fontButton(int step) const
{
    // Any step other than Big or Medium gives the small button, so the result is not null for an
    // unknown step.
    return step == TFormKonsolaPolaczen::Big ? m_big : step == TFormKonsolaPolaczen::Medium ? m_medium : m_small;
}

void KonsolaPolaczenOptions::enableOthers(bool on)
{
    // The main check box is left out, or the console could not be switched on again. The list's
    // type is written out because the controls are of different classes. Disabling does not clear
    // their values.
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_alwaysOnTop, m_small, m_medium, m_big, m_answeredWait, m_missedWait})
        control->setEnabled(on);
}
