/*
 * Translates Qt socket errors into numeric codes, and those codes into log texts and link states.
 * The number from codeFor is the key that logText and stateFor take. Everything is a fixed lookup
 * without shared state, and the returned texts are literals that must not be freed.
 */
#include "SocketErrorTable.h"

namespace SocketErrorTable {

int codeFor(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return 10061;
    case QAbstractSocket::RemoteHostClosedError: return 0;
    case QAbstractSocket::HostNotFoundError: return 11001;
    case QAbstractSocket::SocketAccessError: return 10013;
    case QAbstractSocket::SocketResourceError: return 10055;
    case QAbstractSocket::SocketTimeoutError: return 10060;
    case QAbstractSocket::DatagramTooLargeError: return 10040;
    case QAbstractSocket::NetworkError: return 10065;
    case QAbstractSocket::AddressInUseError: return 10048;
    case QAbstractSocket::SocketAddressNotAvailableError: return 10049;
    case QAbstractSocket::UnsupportedSocketOperationError: return 10045;
    case QAbstractSocket::OperationError: return 10038;
    // Errors without a case of their own count as a broken connection, which has a log text.
    default: return 10053;
    }
}

// Not every result of codeFor has a text: 0, 10013, 10040, 10045 and 11001 give nullptr, so test
// the result before printing it.
const char *logText(int code)
{
    switch (code) {
    case 10038: return "Bład socketu WSAENOTSOCK (10038)";
    case 10048: return "Adres jest już użyty";
    case 10049: return "Zły adres";
    case 10053: return "Przerwanie połączenia: TIMEOUT lub błąd protokołu";
    case 10054: return "Przerwanie połączenia przez klienta";
    case 10055: return "Bufory systemowe zapełnione przy połączeniu";
    case 10060: return "Timeout";
    case 10061: return "Brak dostępu";
    case 10065: return "Brak trasy do komputera";
    default: return nullptr;
    }
}

LinkState stateFor(int code)
{
    return code == 10038 ? LinkState::ROZLACZONY : LinkState::SOCKET_ERROR;
}

// The names stand in the order of the Event values. Numbers outside 0 to 5 fall back to the
// general name.
const char *eventName(int event)
{
    static const char *const names[] = {
        "General Socket ERROR",      "Błąd wysyłania", "Błąd odbioru", "Błąd połączenia", "Błąd zamykania połączenia",
        "Błąd akceptacji połączenia"};
    return event >= 0 && event <= 5 ? names[event] : names[0];
}

} // namespace SocketErrorTable
