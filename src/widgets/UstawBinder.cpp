#include "UstawBinder.h"

#include "foundation/LogInfo.h"
#include "foundation/RegistryToolbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

UstawBinder::UstawBinder(RegistryToolbox &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
}

void UstawBinder::bindCheck(QCheckBox *control, const QString &name, const Texts &texts, Store storeMode)
{
    add({name, Kind::Integer, texts, [control] { return QString::number(control->isChecked() ? 1 : 0); },
         [control](const QString &value) { control->setChecked(value.toInt() != 0); }});
    if (storeMode == Store::OnChange)
        connect(control, &QCheckBox::toggled, this, [this, name] { storeOnChange(name); });
}

void UstawBinder::bindText(QLineEdit *control, const QString &name, const Texts &texts, Store storeMode,
                           const Transform &transform)
{
    add({name, Kind::Text, texts,
         [control, transform] { return transform.stored ? transform.stored(control->text()) : control->text(); },
         [control, transform](const QString &value) {
             control->setText(transform.shown ? transform.shown(value) : value);
         }});
    if (storeMode == Store::OnChange)
        connect(control, &QLineEdit::textChanged, this, [this, name] { storeOnChange(name); });
}

void UstawBinder::bindIndex(QComboBox *control, const QString &name, const Texts &texts, Store storeMode)
{
    add({name, Kind::Integer, texts, [control] { return QString::number(control->currentIndex()); },
         [control](const QString &value) {
             const int index = value.toInt();
             if (index >= 0 && index < control->count())
                 control->setCurrentIndex(index);
         }});
    if (storeMode == Store::OnChange)
        connect(control, &QComboBox::currentIndexChanged, this, [this, name] { storeOnChange(name); });
}

void UstawBinder::bindNumber(QSpinBox *control, const QString &name, const Texts &texts, Store storeMode)
{
    add({name, Kind::Integer, texts, [control] { return QString::number(control->value()); },
         [control](const QString &value) { control->setValue(value.toInt()); }});
    if (storeMode == Store::OnChange)
        connect(control, &QSpinBox::valueChanged, this, [this, name] { storeOnChange(name); });
}

void UstawBinder::add(Binding binding)
{
    m_bindings.push_back(std::move(binding));
}

void UstawBinder::storeOnChange(const QString &name)
{
    if (!m_loading)
        ustaw(name, 1);
}

bool UstawBinder::ustaw(const QString &name, int mode)
{
    for (const Binding &binding : m_bindings) {
        if (binding.name != name)
            continue;
        if (mode == 0) {
            const bool wasLoading = std::exchange(m_loading, true);
            load(binding);
            m_loading = wasLoading;
        } else {
            store(binding);
        }
        return true;
    }
    return false;
}

void UstawBinder::loadAll()
{
    for (const Binding &binding : m_bindings)
        ustaw(binding.name, 0);
}

void UstawBinder::load(const Binding &binding)
{
    const QString stored = m_settings.rawValue(binding.name);
    bool present = !stored.isEmpty();
    if (present && binding.kind == Kind::Integer)
        stored.trimmed().toInt(&present);
    if (!present) {
        logInfo("Tworzę klucz %s", binding.texts.subject);
        if (binding.kind == Kind::Integer)
            m_settings.writeInteger(binding.name, binding.get().toInt());
        else
            m_settings.writeString(binding.name, binding.get());
        return;
    }
    binding.set(binding.kind == Kind::Integer ? stored.trimmed() : stored);
    if (binding.texts.loadFormat.isEmpty())
        return;
    if (binding.kind == Kind::Integer)
        logInfo(binding.texts.loadFormat.constData(), unsigned(stored.trimmed().toInt()));
    else if (binding.texts.secret)
        logInfo(binding.texts.loadFormat.constData(), "********");
    else
        logInfo(binding.texts.loadFormat.constData(), stored);
}

void UstawBinder::store(const Binding &binding)
{
    logInfo("Aktualizuję klucz %s", binding.texts.subject);
    if (binding.kind == Kind::Integer)
        m_settings.writeInteger(binding.name, binding.get().toInt());
    else
        m_settings.writeString(binding.name, binding.get());
}
