' lconn.vbs - lists this computer's network connections into conn.txt in the current folder.
'
' One line per adapter, every item closed by "-%>":
'   [INTCON] or [NETCON], connection name, product, status, index, metric
' [INTCON] means an IP configuration with a usable route metric belongs to the adapter; a
' [NETCON] line carries -1 as its metric.
'
' Skyvane opens this file through its association, which usually means the windowed script
' host: anything echoed would pop up as a message box, so the script prints nothing.
Option Explicit

Const LIST_FILE = "conn.txt"
Const DELIMITER = "-%>"
Const METRIC_LIMIT = 500
' The hotspot's own virtual adapter (and its Windows 7 predecessor) can never be the internet
' source, so it stays out of the list.
Const HOSTED_ADAPTER = "Microsoft Hosted Network Virtual Adapter"
Const VIRTUAL_WIFI_MINIPORT = "Microsoft Virtual WiFi Miniport Adapter"

Dim fso, listFile, listing, failed

' The file is created before WMI is asked anything, so a failed run leaves it without lines
' rather than stale. Unicode mode: connection names are often not in the ANSI code page.
On Error Resume Next
Set fso = CreateObject("Scripting.FileSystemObject")
Set listFile = fso.CreateTextFile(LIST_FILE, True, True)
If Err.Number <> 0 Then
    WScript.Quit 1
End If

' A WMI failure would otherwise leave an error box on screen while Skyvane waits for the
' script to end; give up quietly instead.
listing = ListConnections()
failed = (Err.Number <> 0)
On Error GoTo 0

If Not failed Then
    listFile.Write listing
End If
listFile.Close
If failed Then
    WScript.Quit 1
End If


' Returns the whole listing; the caller writes it in one go once WMI has answered.
Function ListConnections()
    Dim wmi, configurations, adapters, configuration, adapter
    Dim descriptions(10), metrics(10), count, metric, i, found
    Dim name, product, description, text

    Set wmi = GetObject("winmgmts:\\.\root\cimv2")
    ' Wireless adapters report "Ethernet 802.3" too; only modems, tunnels and the like drop out.
    Set adapters = wmi.ExecQuery("SELECT Description, Index, NetConnectionID, NetConnectionStatus, " & _
        "ProductName FROM Win32_NetworkAdapter WHERE AdapterType = 'Ethernet 802.3'")
    Set configurations = wmi.ExecQuery("SELECT Description, IPConnectionMetric " & _
        "FROM Win32_NetworkAdapterConfiguration")

    ' Configurations without IP have no metric (Null); the first eleven usable ones are kept.
    count = 0
    For Each configuration In configurations
        If count > UBound(descriptions) Then
            Exit For
        End If
        metric = configuration.IPConnectionMetric
        If Not IsNull(metric) Then
            If metric >= 0 And metric < METRIC_LIMIT Then
                descriptions(count) = "" & configuration.Description
                metrics(count) = metric
                count = count + 1
            End If
        End If
    Next

    text = ""
    For Each adapter In adapters
        ' "" & value turns a Null property into empty text instead of an error.
        name = "" & adapter.NetConnectionID
        product = "" & adapter.ProductName
        If name <> "" And product <> HOSTED_ADAPTER And product <> VIRTUAL_WIFI_MINIPORT Then
            ' Both classes carry the driver description, made unique by Windows with "#2"
            ' suffixes, so it pairs an adapter with its IP configuration.
            description = "" & adapter.Description
            found = -1
            If description <> "" Then
                For i = 0 To count - 1
                    If descriptions(i) = description Then
                        found = i
                        Exit For
                    End If
                Next
            End If

            If found >= 0 Then
                text = text & "[INTCON]" & DELIMITER
            Else
                text = text & "[NETCON]" & DELIMITER
            End If
            text = text & name & DELIMITER & product & DELIMITER & _
                adapter.NetConnectionStatus & DELIMITER & adapter.Index & DELIMITER
            If found >= 0 Then
                text = text & metrics(found) & DELIMITER & vbCrLf
            Else
                text = text & "-1" & DELIMITER & vbCrLf
            End If
        End If
    Next

    ListConnections = text
End Function
