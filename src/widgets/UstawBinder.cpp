/*
 * Ties settings keys to dialog controls. Each bind call adds a binding of three functions, read
 * from the settings, show in the control and write back, with values shown as text. Loading,
 * storing and the settings' changed signal all work through that list. Two flags break the loop:
 * m_showing stops a control's signal from storing a value that is just being shown, and m_storing
 * stops a write from being shown again. The functions hold plain pointers to the controls, so the
 * controls must outlive the use of their bindings.
 */
#include "UstawBinder.h"

#include "foundation/LogInfo.h"
#include "foundation/RegistryToolbox.h"
#include "foundation/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

UstawBinder::UstawBinder(Settings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    connect(&m_settings, &Settings::changed, this, &UstawBinder::followChange);
}

void UstawBinder::bindCheck(QCheckBox *control, const BoolKey &key, const Texts &texts, Store storeMode)
{
    // The closing true marks an integer value, which load uses to judge the stored text and to log
    // it as a number.
    add({key.key(), texts, [this, key] { return QString::number(m_settings.get(key) ? 1 : 0); },
         [control](const QString &value) { control->setChecked(value.toInt() != 0); },
         [this, key, control] { m_settings.set(key, control->isChecked()); }, true});
    if (storeMode == Store::OnChange)
        connect(control, &QCheckBox::toggled, this, [this, key] { storeOnChange(key.key()); });
}

void UstawBinder::bindText(QLineEdit *control, const TextKey &key, const Texts &texts, Store storeMode,
                           const Transform &transform, const QString &fallback)
{
    add({key.key(), texts,
         [this, key, fallback] { return fallback.isEmpty() ? m_settings.get(key) : m_settings.get(key, fallback); },
         [control, transform](const QString &value) {
             // Either half of the transform may be unset, and the text then passes unchanged.
             control->setText(transform.shown ? transform.shown(value) : value);
         },
         [this, key, control, transform] {
             m_settings.set(key, transform.stored ? transform.stored(control->text()) : control->text());
         },
         false});
    if (storeMode == Store::OnChange)
        connect(control, &QLineEdit::textChanged, this, [this, key] { storeOnChange(key.key()); });
}

void UstawBinder::bindIndex(QComboBox *control, const IntKey &key, const Texts &texts, Store storeMode)
{
    add({key.key(), texts, [this, key] { return QString::number(m_settings.get(key)); },
         [control](const QString &value) {
             // An index outside the list, such as 4 with three entries, leaves the present
             // selection alone.
             const int index = value.toInt();
             if (index >= 0 && index < control->count())
                 control->setCurrentIndex(index);
         },
         [this, key, control] { m_settings.set(key, control->currentIndex()); }, true});
    if (storeMode == Store::OnChange)
        connect(control, &QComboBox::currentIndexChanged, this, [this, key] { storeOnChange(key.key()); });
}

void UstawBinder::bindNumber(QSpinBox *control, const IntKey &key, const Texts &texts, Store storeMode)
{
    add({key.key(), texts, [this, key] { return QString::number(m_settings.get(key)); },
         [control](const QString &value) { control->setValue(value.toInt()); },
         [this, key, control] { m_settings.set(key, control->value()); }, true});
    if (storeMode == Store::OnChange)
        connect(control, &QSpinBox::valueChanged, this, [this, key] { storeOnChange(key.key()); });
}

void UstawBinder::bindChoice(const std::vector<std::pair<QRadioButton *, QString>> &choices, const TextKey &key,
                             const Texts &texts)
{
    // The show function falls back on the first button, so an empty list can't be bound.
    if (choices.empty())
        return;
    add({key.key(), texts, [this, key] { return m_settings.get(key); },
         [choices](const QString &value) {
             // A text that matches no button selects the first; if two buttons share a text, the
             // later one is chosen.
             QRadioButton *chosen = choices.front().first;
             for (const auto &[button, text] : choices)
                 if (text == value)
                     chosen = button;
             chosen->setChecked(true);
         },
         [this, key, choices] {
             for (const auto &[button, text] : choices)
                 if (button->isChecked())
                     m_settings.set(key, text);
         },
         false});
    for (const auto &choice : choices)
        connect(choice.first, &QRadioButton::toggled, this, [this, key](bool on) {
            // Changing a choice toggles two buttons, one off and one on; storing only for the one
            // turned on avoids a second write.
            if (on)
                storeOnChange(key.key());
        });
}

void UstawBinder::add(Binding binding)
{
    m_bindings.push_back(std::move(binding));
}

void UstawBinder::storeOnChange(const QString &name)
{
    if (!m_showing)
        ustaw(name, 1);
}

// Several controls may be bound to one name, so the loop goes on after a match, unlike ustaw,
// which stops at the first.
void UstawBinder::followChange(const QString &name)
{
    if (m_storing)
        return;
    for (const Binding &binding : m_bindings) {
        if (binding.name != name)
            continue;
        // The former value is put back instead of false, so a nested call does not clear the guard
        // of an outer one.
        const bool wasShowing = std::exchange(m_showing, true);
        binding.show(binding.read());
        m_showing = wasShowing;
    }
}

// Mode 0 loads and any other number stores; false means no binding has that name.
bool UstawBinder::ustaw(const QString &name, int mode)
{
    for (const Binding &binding : m_bindings) {
        if (binding.name != name)
            continue;
        if (mode == 0)
            load(binding);
        else
            store(binding);
        return true;
    }
    return false;
}

void UstawBinder::loadAll()
{
    for (const Binding &binding : m_bindings)
        load(binding);
}

void UstawBinder::load(const Binding &binding)
{
    // Loading reads the store itself, whatever was read before.
    m_settings.forget(binding.name);
    QString stored = m_settings.store().rawValue(binding.name);
    bool present = !stored.isEmpty();
    // The raw text is judged, since read yields a number even for an unreadable value: " 5 "
    // counts as present, "5x" does not.
    if (present && binding.integer)
        stored.trimmed().toInt(&present);
    if (!present)
        logInfo("Tworzę klucz %s", binding.texts.subject);
    const QString value = binding.read();
    const bool wasShowing = std::exchange(m_showing, true);
    binding.show(value);
    m_showing = wasShowing;
    if (!present || binding.texts.loadFormat.isEmpty())
        return;
    if (binding.integer)
        logInfo(binding.texts.loadFormat.constData(), unsigned(value.toInt()));
    else if (binding.texts.secret)
        logInfo(binding.texts.loadFormat.constData(), "********");
    else
        logInfo(binding.texts.loadFormat.constData(), value);
}

void UstawBinder::store(const Binding &binding)
{
    if (!binding.texts.subject.isEmpty())
        logInfo("Aktualizuję klucz %s", binding.texts.subject);
    // Set during the write, so that a changed signal raised by it does not reset the control, for
    // example while text is being typed.
    const bool wasStoring = std::exchange(m_storing, true);
    binding.write();
    m_storing = wasStoring;
}
