/*
 * Turns a Firebird status code into a Polish message for the user. DbErrorMessage() has its own
 * text for five connection and login errors, put together from translated pieces and shared check
 * lists. Any other code gets a general message with the number and the symbolic name that
 * IscErrorName() finds in a table built into the program.
 */
#include "DbErrorText.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

struct IscName
{
    long code;
    const char *name;
};

// Generated at build time from Firebird's iberror.h.
const IscName kIscNames[] = {
#include "IscErrorNames.inc"
};

// QT_TRANSLATE_NOOP only marks a literal for the translation tools; the lookup happens here, at
// run time. The context and the exact source text form the key, so editing a literal, even its
// punctuation, detaches it from its existing translation.
QString entry(const char *text)
{
    return QCoreApplication::translate("TOkno", text);
}

// The flag adds the item asking whether the server is running; it doesn't say that it is. The text
// ends with a line break, ready for the caller's next items.
QString checkList(bool serverRunning)
{
    QString text = entry(QT_TRANSLATE_NOOP("TOkno", "Sprawdź:\n"));
    if (serverRunning)
        text += entry(QT_TRANSLATE_NOOP(
            "TOkno", "- czy serwer Firebird jest włączony (ikonka w trayu lub widoczny na liście usług),\n"));
    return text;
}

QString addressAndFirewall()
{
    return entry(QT_TRANSLATE_NOOP("TOkno",
                                   "- czy adres IP serwera Firebird w ustawieniach serwera CTI jest poprawny\n")) +
           entry(QT_TRANSLATE_NOOP("TOkno", "(nie wpisuj adresu localhost/127.0.0.1 jeżeli jakikolwiek klient pracuje "
                                            "na komputerze innym niż serwer),\n")) +
           entry(QT_TRANSLATE_NOOP("TOkno", "- czy połączenie nie jest blokowane przez firewall\n")) +
           entry(QT_TRANSLATE_NOOP(
               "TOkno", "(na serwerze z Windows XP, 2003 lub Vista koniecznie odblokuj port 3050 na firewallu)."));
}

} // namespace

QString IscErrorName(long code)
{
    // A linear search that takes the first match; a code not in the table yields the fixed text
    // instead of a null or empty name.
    const auto *found =
        std::find_if(std::begin(kIscNames), std::end(kIscNames), [code](const IscName &n) { return n.code == code; });
    return found != std::end(kIscNames) ? QString::fromLatin1(found->name) : QStringLiteral("brak opisu błędu");
}

QString DbErrorMessage(long code)
{
    switch (code) {
    case 335544324: // isc_bad_db_handle
        return entry(QT_TRANSLATE_NOOP("TOkno",
                                       "Nie można wykonać operacji ze względu na brak połączenia z bazą danych. ")) +
               checkList(true) + addressAndFirewall();
    case 335544344: // isc_io_error
        return entry(QT_TRANSLATE_NOOP("TOkno", "Brak pliku bazy danych Firebird"));
    case 335544375: // isc_unavailable
        return entry(QT_TRANSLATE_NOOP("TOkno", "Serwer bazy danych Firebird jest nieosiągnalny")) + checkList(false) +
               addressAndFirewall();
    case 335544472: // isc_login
        return entry(QT_TRANSLATE_NOOP("TOkno", "Niepoprawne hasło lub login do bazy Firebird"));
    case 335544721: // isc_network_error
        // The address and firewall items are written out here because their texts differ from
        // those of addressAndFirewall(): there is no localhost remark and the punctuation is
        // different, so each is a separate translation entry.
        return entry(QT_TRANSLATE_NOOP("TOkno", "Nie udało się nawiązać połączenia z bazą Firebird.\n")) +
               checkList(true) +
               entry(QT_TRANSLATE_NOOP("TOkno",
                                       "- czy adres IP serwera Firebird w ustawieniach serwera CTI jest poprawny,\n")) +
               entry(QT_TRANSLATE_NOOP("TOkno", "- czy połączenie nie jest blokowane przez firewall")) +
               entry(QT_TRANSLATE_NOOP(
                   "TOkno", "(na serwerze z Windows XP, 2003 lub Vista koniecznie odblokuj port 3050 na firewallu)."));
    default:
        // The number replaces %1 and the name %2, so a translation has to keep both markers.
        return entry(QT_TRANSLATE_NOOP("TOkno", "Błąd operacji związanej z bazą Firebird.\nKod błędu: %1, %2."))
            .arg(code)
            .arg(IscErrorName(code));
    }
}
