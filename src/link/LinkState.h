#pragma once

// State of the CTI connection. The numbers and names are those the log prints.
enum class LinkState : int {
    INIT = 1,
    PODLACZONY = 2,
    LOGOWANIE = 3,
    ZALOGOWANY = 4,
    KOMENDA = 5,
    KOM_ERROR = 6,
    ROZLACZONY = 7,
    OTWIERANIE = 8,
    SOCKET_ERROR = 9,
    OBSLUGA = 10,
    PING = 11,
    ROZLACZANIE = 12,
    WYBIERANIE = 13,
};

// "INIT", "PODŁĄCZONY", ... (UTF-8).
const char *linkStateName(LinkState state);
// ZALOGOWANY, KOMENDA, OBSLUGA, PING, WYBIERANIE.
bool isLoggedInState(LinkState state);
// The logged-in states and LOGOWANIE: the only states in which anything is sent.
bool isSendAllowed(LinkState state);
