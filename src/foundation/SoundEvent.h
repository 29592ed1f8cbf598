#pragma once

// The six events that may sound, in the order of their settings (Dz1 ... Dz6).
enum class SoundEvent { Connected = 0, Disconnected, Message, Calendar, CtiRing, VoipRing };

constexpr int kSoundEventCount = 6;
