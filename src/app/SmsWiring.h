#pragma once

#include <initializer_list>

class ContactTab;
class HistoryTab;
class Klient;
class SoundPlayer;
class TOkno;

// The SMS windows and page of the main window, made from the client's SMS parts:
// their windows close with the main window and play the message sound; the
// contact tabs' "Wyślij SMS" opens one.
namespace SmsWiring {
void attach(Klient &klient, HistoryTab &history, SoundPlayer &sounds, TOkno &window,
            std::initializer_list<ContactTab *> contactTabs);
} // namespace SmsWiring
