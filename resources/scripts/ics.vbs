' ics.vbs - switches Internet Connection Sharing between two connections.
'
'   cscript ics.vbs "<internet connection>" "<hotspot connection>" true|false
'   cscript ics.vbs list
'
' The internet connection becomes the public side, the hotspot's virtual connection the
' private side; "false" takes sharing off both. Skyvane redirects the console output into a
' file and looks for "Shared_successfully." in it. "list" changes nothing: it prints each
' shared connection as "Shared_public:<name>" or "Shared_private:<name>", then "Listed.",
' each name as its UTF-16 units in four hex digits apiece, which no console code page alters.
'
' Connection names arrive from Windows and may hold any character; they are only ever
' compared with the names Windows reports, never placed in a command.
Option Explicit

Const SHARING_PUBLIC = 0    ' ICSSHARINGTYPE_PUBLIC
Const SHARING_PRIVATE = 1   ' ICSSHARINGTYPE_PRIVATE

Const USAGE_ERROR = "Error_001x1: Invalid usage of Internet Connection Sharing Service(ICS)."
Const PLATFORM_ERROR = "Error_001x2: Connection Sharing is not available on this platform."
Const NO_MATCH_ERROR = "Erorr_001x3: Internet Connection Sharing could not be applied."
Const SUCCESS_TEXT = "Shared_successfully. Enable:"

Dim publicName, privateName, switchText, enable
Dim manager, privateFound, publicFound, failed, failure

If WScript.Arguments.Count = 1 Then
    If LCase(WScript.Arguments(0)) = "list" Then
        OpenManager
        ListSharing
        WScript.Quit
    End If
End If
If WScript.Arguments.Count < 3 Then
    WScript.Echo USAGE_ERROR
    WScript.Quit
End If
publicName = WScript.Arguments(0)
privateName = WScript.Arguments(1)
switchText = WScript.Arguments(2)

' Anything but a clear true or false could switch the wrong way; refuse it.
Select Case LCase(switchText)
    Case "true"
        enable = True
    Case "false"
        enable = False
    Case Else
        WScript.Echo USAGE_ERROR
        WScript.Quit
End Select

OpenManager

' The hotspot side first, then the internet side: when Windows refuses the first, the
' internet connection is left as it was. A refusal ends the script with no message on
' standard output, which Skyvane reads as a failure.
privateFound = False
publicFound = False
On Error Resume Next
privateFound = SwitchSharing(privateName, SHARING_PRIVATE)
If Err.Number = 0 Then
    publicFound = SwitchSharing(publicName, SHARING_PUBLIC)
End If
failed = (Err.Number <> 0)
failure = "0x" & Hex(Err.Number) & " " & Err.Description
On Error GoTo 0
If failed Then
    If RunsInConsole() Then
        WScript.StdErr.WriteLine failure
    End If
    WScript.Quit 1
End If

If Not privateFound And Not publicFound Then
    WScript.Echo NO_MATCH_ERROR
    WScript.Quit
End If

' Under the windowed host (Skyvane's exit clean-up opens the script directly) an echo is a
' message box: worth it for the errors above, which mean sharing may have stayed on, but not
' for success, with nobody left to read it.
If RunsInConsole() Then
    WScript.Echo SUCCESS_TEXT & switchText
End If


' Switches sharing on every connection named exactly `wanted`; true when there was one.
' An empty name identifies nothing (Skyvane passes one when it found no hotspot adapter):
' a connection that reports no name must never be shared by accident.
Function SwitchSharing(wanted, sharingType)
    Dim connection, configuration
    SwitchSharing = False
    If wanted = "" Then
        Exit Function
    End If
    For Each connection In manager.EnumEveryConnection
        If ("" & manager.NetConnectionProps(connection).Name) = wanted Then
            Set configuration = manager.INetSharingConfigurationForINetConnection(connection)
            If enable Then
                configuration.EnableSharing sharingType
            ElseIf configuration.SharingEnabled Then
                configuration.DisableSharing
            End If
            SwitchSharing = True
        End If
    Next
End Function

' Without ICS on this system the object cannot be created or SharingInstalled is Null.
Sub OpenManager()
    On Error Resume Next
    Set manager = CreateObject("HNetCfg.HNetShare.1")
    failed = (Err.Number <> 0)
    On Error GoTo 0
    If failed Then
        WScript.Echo PLATFORM_ERROR
        WScript.Quit
    End If
    If IsNull(manager.SharingInstalled) Then
        WScript.Echo PLATFORM_ERROR
        WScript.Quit
    End If
End Sub

' Every connection Windows shares, with its side; "Listed." only once all were read.
Sub ListSharing()
    Dim connection, configuration
    For Each connection In manager.EnumEveryConnection
        Set configuration = manager.INetSharingConfigurationForINetConnection(connection)
        If configuration.SharingEnabled Then
            If configuration.SharingConnectionType = SHARING_PUBLIC Then
                WScript.Echo "Shared_public:" & HexUnits(manager.NetConnectionProps(connection).Name)
            Else
                WScript.Echo "Shared_private:" & HexUnits(manager.NetConnectionProps(connection).Name)
            End If
        End If
    Next
    WScript.Echo "Listed."
End Sub

' "Wi-Fi" -> "00570069002D00460069". AscW is negative from U+8000 on; Hex gives its 16 bits.
Function HexUnits(text)
    Dim i
    HexUnits = ""
    For i = 1 To Len(text)
        HexUnits = HexUnits & Right("000" & Hex(AscW(Mid(text, i, 1))), 4)
    Next
End Function

Function RunsInConsole()
    RunsInConsole = (LCase(Right(WScript.FullName, 11)) = "cscript.exe")
End Function
