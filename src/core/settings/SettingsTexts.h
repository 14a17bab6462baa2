// The text-table entries of the Settings page's own messages: the Wi-Fi reset's question, the
// settings file kept aside, the password that could not be saved and the fixed address refused
// while the hotspot's adapter is unknown.
#pragma once

namespace skyvane::text_entry {

// "Resetting forgets every Wi-Fi network saved on this computer ... Do you want to reset ...?"
inline constexpr int kWifiResetQuestion = 143;
// "The settings file could not be read; it was kept as settings.dat.bad"
inline constexpr int kSettingsFileKept = 144;
// "The password could not be protected, so it was not saved"
inline constexpr int kPasswordNotSaved = 145;
// "The hotspot's network adapter has not been found yet. Start the hotspot once, then try again."
inline constexpr int kHotspotAdapterUnknown = 146;

}  // namespace skyvane::text_entry
