#pragma once

#include "foundation/SettingKey.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class Settings;

// The log texts of a binding: "Tworzę klucz " / "Aktualizuję klucz " + subject,
// and the line written on loading (printf-style, %u for numbers, %s for texts).
struct UstawBinderTexts
{
    QString subject;
    QByteArray loadFormat;
    // The loaded value is not written to the log (passwords).
    bool secret = false;
};

// How a text is kept: stored(text) on the way in, shown(stored) on the way out.
struct UstawBinderTransform
{
    std::function<QString(const QString &)> stored;
    std::function<QString(const QString &)> shown;
};

// The one way a control shows and edits a setting: each control is bound to one
// typed value. Mode 0 loads the value into the control (a missing one takes its
// default, which is written back: "Tworzę klucz ..."); mode 1 stores the control's
// state ("Aktualizuję klucz ..."). Bound controls store themselves when they
// change, or when asked (the connection fields: on Enter and on connect), and
// follow the value when it is changed elsewhere.
class UstawBinder : public QObject
{
    Q_OBJECT
public:
    using Texts = UstawBinderTexts;
    using Transform = UstawBinderTransform;
    enum class Store { OnChange, OnRequest };

    explicit UstawBinder(Settings &settings, QObject *parent = nullptr);

    void bindCheck(QCheckBox *control, const BoolKey &key, const Texts &texts = {}, Store store = Store::OnChange);
    // `fallback`, when given, is the text's default instead of the key's (a file beside the program).
    void bindText(QLineEdit *control, const TextKey &key, const Texts &texts = {}, Store store = Store::OnChange,
                  const Transform &transform = {}, const QString &fallback = QString());
    void bindIndex(QComboBox *control, const IntKey &key, const Texts &texts = {}, Store store = Store::OnChange);
    void bindNumber(QSpinBox *control, const IntKey &key, const Texts &texts = {}, Store store = Store::OnChange);
    // Radio buttons, each standing for one text of the value; a stored text none
    // of them stands for checks the first.
    void bindChoice(const std::vector<std::pair<QRadioButton *, QString>> &choices, const TextKey &key,
                    const Texts &texts = {});

    // Mode 0 loads, mode 1 stores. Returns false for a name that is not bound.
    bool ustaw(const QString &name, int mode);
    void loadAll();

private:
    struct Binding
    {
        QString name;
        Texts texts;
        // Reads the setting (its default when missing) as text, shows it, and takes the control's state.
        std::function<QString()> read;
        std::function<void(const QString &)> show;
        std::function<void()> write;
        bool integer = false;
    };
    void add(Binding binding);
    void storeOnChange(const QString &name);
    void followChange(const QString &name);
    void load(const Binding &binding);
    void store(const Binding &binding);

    Settings &m_settings;
    std::vector<Binding> m_bindings;
    // While a control is being set from the store, its change is not stored back.
    bool m_showing = false;
    bool m_storing = false;
};
