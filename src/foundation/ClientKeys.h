#pragma once

#include "SettingKey.h"

// Every value of the client's key (\software\Quorix\CTI\Klient) that the program
// reads, named once with its default. docs/settings.md describes each of them.
namespace Keys {

// The connection and the account.
inline constexpr TextKey Serwer{"Serwer", "192.168.1.1"};
inline constexpr TextKey PortTcp{"port_tcp", "1000"};
inline constexpr TextKey LoginDB{"LoginDB", ""};
inline constexpr TextKey PassDB{"PassDB", ""};
inline constexpr TextKey CipherKey{"CipherKey", "Ostrel-CTI/Quorix#Rijndael256-k1"};
inline constexpr TextKey VendorDomain{"VendorDomain", ".quorix.pl"};
inline constexpr TextKey DefaultPhoneNumber{"DefaultPhoneNumber", ""};
inline constexpr TextKey OpisKlienta{"OpisKlienta", ""};
inline constexpr BoolKey JestOpis{"JestOpis", false};

// The log and the window.
inline constexpr BoolKey WlacLogz{"WlacLogz", false};
inline constexpr BoolKey WlaczLog{"WlaczLog", false};
inline constexpr BoolKey WlaczLogUDP{"WlaczLogUDP", false};
inline constexpr BoolKey PotwWyl{"PotwWyl", false};
// 0 Polish, 1 English, 2 Russian; without a value the locale decides.
inline constexpr IntKey Language{"language", 1};
inline constexpr BoolKey Skora{"Skora", true};

// What an incoming or outgoing call does with the window.
inline constexpr BoolKey PowiadZdarz{"PowiadZdarz", true};
inline constexpr BoolKey ShowAtOutgoing{"ShowAtOutgoing", false};
inline constexpr BoolKey NaWierzchu{"NaWierzchu", false};
inline constexpr BoolKey PodnSluchChBox{"PodnSluchChBox", false};
inline constexpr BoolKey ShowPhoneBook{"ShowPhoneBook", false};

// The pager and caller identification.
inline constexpr BoolKey TrayMessagesChBox{"TrayMessagesChBox", false};
inline constexpr BoolKey HideTrayAtUnanswered{"HideTrayAtUnanswered", false};
inline constexpr IntKey TrayHideTime{"TrayHideTime", 5000};
inline constexpr IntKey TrayPagerPosTop{"TrayPagerPosTop", 0};
inline constexpr IntKey TrayPagerPosLeft{"TrayPagerPosLeft", 0};
inline constexpr BoolKey CopyEveryClipToClipboard{"CopyEveryClipToClipboard", false};
inline constexpr BoolKey WlNot{"WlNot", false};

// The message windows: colour schemes (0 yellow ... 4 white) and the places the
// next window opens at (notes, messages and SMS share the note position).
inline constexpr IntKey KoloryNot{"KoloryNot", 3};
inline constexpr IntKey KoloryWiad{"KoloryWiad", 0};
// The speed-dial captions' font (0 "MS Sans Serif [8] - duży", 1 "Tahoma [7] - mały")
// and the abbreviated-numbers dialog's place.
inline constexpr IntKey FastDialFont{"FastDialFont", 0};
inline constexpr IntKey NumerSkroconyPositionLeft{"NumerSkroconyPositionLeft", 0};
inline constexpr IntKey NumerSkroconyPositionTop{"NumerSkroconyPositionTop", 0};
// The operator console's idle tiles: "Żółty", "Różowy", "Niebieski", "Zielony", "Sepia".
inline constexpr IntKey KoloryPanel{"KoloryPanel", 3};
inline constexpr IntKey PozycjaNotX{"PozycjaNotX", 150};
inline constexpr IntKey PozycjaNotY{"PozycjaNotY", 150};
inline constexpr IntKey PozycjaWiadX{"PozycjaWiadX", 150};
inline constexpr IntKey PozycjaWiadY{"PozycjaWiadY", 150};

// The phone book.
inline constexpr BoolKey Ukrywaj{"Ukrywaj", true};
inline constexpr IntKey CzasWyswietlaniaKsiazki{"CzasWyswietlaniaKsiazki", 15};
inline constexpr IntKey PhoneBookPage{"PhoneBookPage", 0};

// The dialling and installer windows' places (their defaults depend on the screen).
inline constexpr IntKey WybieranieNumeruPositionLeft{"WybieranieNumeruPositionLeft", 0};
inline constexpr IntKey WybieranieNumeruPositionTop{"WybieranieNumeruPositionTop", 0};
inline constexpr BoolKey SwInst{"sw_inst", false};
inline constexpr IntKey InstPosTop{"InstPosTop", 0};
inline constexpr IntKey InstPosLeft{"InstPosLeft", 0};

// The six sounds: Dz1 ... Dz6 switch them, Sciezka1 ... Sciezka6 name their files.
inline constexpr BoolKey Dz[6] = {{"Dz1", false}, {"Dz2", false}, {"Dz3", true},
                                  {"Dz4", true},  {"Dz5", true},  {"Dz6", true}};
inline constexpr TextKey Sciezka[6] = {{"Sciezka1", ""}, {"Sciezka2", ""}, {"Sciezka3", ""},
                                       {"Sciezka4", ""}, {"Sciezka5", ""}, {"Sciezka6", ""}};

// The connection console ("Dyspozytor"): on or off, always on top, the font size
// ("small", "medium", "big"), its place and height, the history's four filters and
// sort (the column, negative for descending), and how long an ended call stays a row.
inline constexpr BoolKey EnableKonsPol{"EnableKonsPol", false};
inline constexpr BoolKey KonsPolAOT{"KonsPol_AOT", false};
inline constexpr TextKey KonsPolFontSize{"KonsPol_fontSize", "small"};
inline constexpr IntKey KonsPolX{"KonsPolX", 5};
inline constexpr IntKey KonsPolY{"KonsPolY", 5};
inline constexpr IntKey KonsPolHeight{"KonsPolHeight", 600};
inline constexpr BoolKey KonsPolShowAnsw{"KonsPolShowAnsw", true};
inline constexpr BoolKey KonsPolShowUnansw{"KonsPolShowUnansw", true};
inline constexpr BoolKey KonsPolShowPrzych{"KonsPolShowPrzych", true};
inline constexpr BoolKey KonsPolShowWych{"KonsPolShowWych", true};
inline constexpr IntKey KonsPolHistSort{"KonsPolHistSort", -2};
inline constexpr IntKey KonsPolAnswWait{"KonsPolAnswWait", 0};
inline constexpr IntKey KonsPolUnanswWait{"KonsPolUnanswWait", 0};

// The GSM line SMS are sent through; empty: any line.
inline constexpr TextKey DefaultGsmLine{"DefaultGsmLine", ""};

// The softphone: the view (1 VoIP, 0 CTI), the account and the engine's log (texts
// as the settings page edits them; the password enciphered like PassDB), the two
// check boxes, the volume bars (0 top .. 100 bottom) and, per codec, its priority
// under VoipCodecPiorityPrefix + the codec's name.
inline constexpr BoolKey VoipIsActive{"_voip_is_active", false};
inline constexpr TextKey VoipRegistrar{"_voip_registrar", ""};
inline constexpr TextKey VoipProxy{"_voip_proxy", ""};
inline constexpr TextKey VoipPort{"_voip_port", "5060"};
inline constexpr TextKey VoipExpire{"_voip_expire", "60"};
inline constexpr TextKey VoipStun{"_voip_stun", ""};
inline constexpr TextKey VoipUser{"_voip_user", ""};
inline constexpr TextKey VoipPassword{"_voip_password", ""};
inline constexpr TextKey VoipRealm{"_voip_realm", ""};
inline constexpr TextKey VoipId{"_voip_id", ""};
inline constexpr TextKey VoipLogFileName{"_voip_logfilename", ""};
inline constexpr TextKey VoipLogSipLevel{"_voip_logsiplevel", "0"};
inline constexpr TextKey VoipLogAppLevel{"_voip_logapplevel", "0"};
inline constexpr BoolKey VoipRegisterAtStart{"_voip_registeratstart", false};
inline constexpr BoolKey VoipUseIce{"_voip_useice", false};
inline constexpr IntKey VoipMicVolumePosition{"VoipMicVolumePosition", 50};
inline constexpr IntKey VoipSpeakerVolumePosition{"VoipSpeakerVolumePosition", 50};
inline constexpr const char *VoipCodecPiorityPrefix = "VoipCodecPiority_";
inline constexpr int VoipCodecDefaultPriority = 128;
// The engine library's file; empty: the platform's name for it beside the program.
inline constexpr TextKey VoipLibrary{"VoipLibrary", ""};

// Call recording, under the subkey "Recording": the devices by name (empty: the
// first listed), the mode (0 by hand, 1 automatic start, 2 automatic start and
// keeping), the folder (default: the user's data folder + "Nagrania") and its
// limit in MB, what an overrun does (0 delete the oldest, 1 stop), the channel
// kept (0 left, 1 right), the recorded telephone, and the near-limit warning.
// RecFmt and bUseAGC have no effect and are kept for other readers of the key.
inline constexpr TextKey RecWaveInDevice{"Recording/sWaveInDevice", ""};
inline constexpr TextKey RecWaveOutDevice{"Recording/sWaveOutDevice", ""};
inline constexpr IntKey RecMode{"Recording/RecMode", 0};
inline constexpr IntKey RecFmt{"Recording/RecFmt", 0};
inline constexpr TextKey RecStorageFolder{"Recording/sStorageFolder", ""};
inline constexpr IntKey RecStorageLimit{"Recording/StorageLimit", 200};
inline constexpr IntKey RecOnStorageOverrun{"Recording/OnStorageOverrun", 0};
inline constexpr IntKey RecChannel{"Recording/RecChannel", 0};
inline constexpr TextKey RecPhoneNumber{"Recording/sPhoneNumber", ""};
inline constexpr BoolKey RecUseAgc{"Recording/bUseAGC", true};
inline constexpr BoolKey RecOverrunWarn{"Recording/bAudioStorageOverrunWarn", true};

} // namespace Keys
