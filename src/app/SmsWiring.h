#pragma once

class HistoryTab;
class Klient;
class SoundPlayer;
class TOkno;

// The SMS windows and page of the main window, made from the client's SMS parts:
// their windows close with the main window and play the message sound.
namespace SmsWiring {
void attach(Klient &klient, HistoryTab &history, SoundPlayer &sounds, TOkno &window);
} // namespace SmsWiring
