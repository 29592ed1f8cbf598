#pragma once

#include "widgets/PendingField.h"

#include <QColor>
#include <QWidget>

#include <vector>

class LoginSession;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class UstawBinder;
class VoipModule;

// "Konfiguracja VOIP": the account, the engine's log, the two check boxes, the
// register button and the codec priorities. An edited field turns light red
// until Enter saves it; the check boxes save at once; every save rebuilds the
// engine's options.
class VoipConfigPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr QColor kPendingColour = PendingField::kColour;

    VoipConfigPage(VoipModule &voip, UstawBinder &binder, LoginSession &session, QWidget *parent = nullptr);

    QLineEdit *field(const QString &objectName) const;
    QPushButton *registerButton() const { return m_register; }
    QTableWidget *codecTable() const { return m_codecs; }
    bool isPending(const QLineEdit *field) const;

private:
    struct Field
    {
        QLineEdit *edit;
        const char *key;
    };
    QLineEdit *addField(const char *objectName, const QString &caption, const char *key, bool masked = false);
    void bindFields(LoginSession &session);
    void markPending(QLineEdit *edit);
    void save(const Field &field);
    void saveAll();
    void fillCodecs();
    void codecEdited(int row, int column);

    VoipModule &m_voip;
    UstawBinder &m_binder;
    std::vector<Field> m_fields;
    QCheckBox *m_registerAtStart = nullptr;
    QCheckBox *m_useIce = nullptr;
    QPushButton *m_register = nullptr;
    QTableWidget *m_codecs = nullptr;
    bool m_loading = false;
};
