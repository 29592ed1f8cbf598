#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class RegistryToolbox;

// The load-and-store pattern of the settings page: each control is bound to one
// stored value. Mode 0 loads the value into the control, or, when it is missing
// (a text: empty), stores the control's state, which is the default. Mode 1 stores
// the control's state. Bound controls store themselves when they change.
class UstawBinder : public QObject
{
    Q_OBJECT
public:
    // The log texts: "Tworzę klucz " / "Aktualizuję klucz " + subject, and the
    // line written on loading (printf-style, %u for numbers, %s for texts).
    struct Texts
    {
        QString subject;
        QByteArray loadFormat;
        // The loaded value is not written to the log (passwords).
        bool secret = false;
    };
    // How a text is kept: stored(text) on the way in, shown(stored) on the way out.
    struct Transform
    {
        std::function<QString(const QString &)> stored;
        std::function<QString(const QString &)> shown;
    };
    enum class Store { OnChange, OnRequest };

    explicit UstawBinder(RegistryToolbox &settings, QObject *parent = nullptr);

    void bindCheck(QCheckBox *control, const QString &name, const Texts &texts, Store store = Store::OnChange);
    void bindText(QLineEdit *control, const QString &name, const Texts &texts, Store store = Store::OnChange,
                  const Transform &transform = {});
    void bindIndex(QComboBox *control, const QString &name, const Texts &texts, Store store = Store::OnChange);
    void bindNumber(QSpinBox *control, const QString &name, const Texts &texts, Store store = Store::OnChange);

    // Mode 0 loads, mode 1 stores. Returns false for a name that is not bound.
    bool ustaw(const QString &name, int mode);
    void loadAll();
    bool isLoading() const { return m_loading; }

private:
    enum class Kind { Integer, Text };
    struct Binding
    {
        QString name;
        Kind kind;
        Texts texts;
        std::function<QString()> get;
        std::function<void(const QString &)> set;
    };
    void add(Binding binding);
    void storeOnChange(const QString &name);
    void load(const Binding &binding);
    void store(const Binding &binding);

    RegistryToolbox &m_settings;
    std::vector<Binding> m_bindings;
    bool m_loading = false;
};
