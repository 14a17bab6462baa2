@echo off
rem Skyvane's Wi-Fi reset. The program starts it hidden, without waiting, when the user asks
rem for a reset on the Settings page, after it has forgotten the network list's wireless
rem profiles itself:
rem     reset.bat r "<the hotspot's connection name>"
rem What it puts back into a clean state:
rem   1. the hosted network: stopped, and allowed again (a failed start or the fixed-address
rem      option can leave it disallowed);
rem   2. the wireless profiles the WLAN service keeps for every interface (the saved networks
rem      and their keys): all forgotten, which is what the user asked for;
rem   3. the ARP cache of the hotspot's connection: emptied, so devices that joined before are
rem      looked up afresh.
rem The connection name is only ever used inside double quotes, where & | < > ^ ( ) stay part
rem of the name. The program never passes a name holding a double quote, a percent sign or a
rem control character; without a usable name it passes "r" alone and step 3 is left out.
setlocal
if /i not "%~1"=="r" exit /b 1
netsh wlan stop hostednetwork
netsh wlan set hostednetwork mode=allow
netsh wlan delete profile name=* i=*
if not "%~2"=="" netsh interface ip delete arpcache name="%~2"
exit /b 0
