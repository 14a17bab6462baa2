# mhotspot.ps1 - Skyvane's bridge to Windows' mobile hotspot (the tethering API of
# Windows.Networking.NetworkOperators), for Windows PowerShell 5.1. Run hidden as
#   powershell.exe -NoProfile -NonInteractive -ExecutionPolicy Bypass -File mhotspot.ps1 <verb> [<argument> ...]
#
# Verbs (names and passphrases are base64 of their UTF-8 bytes; "-" stands for "none"):
#   capability [<profile>]                     the tethering capability of the profile to share
#   configure <ssid> <passphrase> [<band>]     the access point's name, passphrase and band
#   start [<profile>]                          starts the hotspot (idle switch-off off first)
#   stop | status | clients
#   serve                                      one request a line on standard input, until
#                                              "quit" or the end of the input
# <profile> is a connection's name (the adapter's, as "Ethernet") or a connection profile's;
# without it the internet connection profile is
# shared. <band> is Auto, TwoPointFourGigahertz, FiveGigahertz or SixGigahertz.
#
# Answer: one block of ASCII lines KEY=VALUE ended by CR LF, first "PROTO=1", last "RESULT=OK" or
# "RESULT=ERROR"; free text in keys ending _B64 (base64 of UTF-8). One-shot exit code: 0 for OK,
# 1 for ERROR; serve ends with 0.
#   capability  CAPABILITY=Enabled, PROFILE_B64, BANDS (comma-separated; empty before 19041)
#   start, stop STATUS (Success, or AlreadyOn for a start that found the hotspot on)
#   status      STATE, SSID_B64, PASSPHRASE_B64, BAND (empty before 19041), CLIENTS, MAX_CLIENTS
#   clients     CLIENTS=<n>, then CLIENT_<i>_MAC and CLIENT_<i>_NAMES_B64 (names joined by LF)
# Errors: ERROR=<class> and its keys:
#   Usage (MESSAGE_B64), WinRtUnavailable (MESSAGE_B64), NoProfile, CapabilityNotEnabled
#   (CAPABILITY), InvalidConfiguration (FIELD: Ssid, Passphrase or Band), OperationFailed (STATUS,
#   MESSAGE_B64), Timeout (over 20 s), Exception (HRESULT=0x........, MESSAGE_B64).
#
# Nothing read from the command line or the input is ever run as code: words are decoded into
# plain strings and handed to the API as values.

$ErrorActionPreference = 'Stop'

$TimeoutMilliseconds = 20000
$BandNames = @('Auto', 'TwoPointFourGigahertz', 'FiveGigahertz', 'SixGigahertz')
$StrictUtf8 = New-Object System.Text.UTF8Encoding($false, $true)
$Tethering = $null  # the loaded types, once

# --- answers ---------------------------------------------------------------------------------

function ConvertTo-Base64([string]$text) {
    if ($null -eq $text) {
        $text = ''
    }
    return [Convert]::ToBase64String([System.Text.Encoding]::UTF8.GetBytes($text))
}

function New-Answer([bool]$ok, [string[]]$lines) {
    return @{ Ok = $ok; Lines = @($lines) }
}

function New-Failure([string]$class, [string[]]$lines) {
    return New-Answer $false (@("ERROR=$class") + @($lines))
}

function New-UsageFailure([string]$message) {
    return New-Failure 'Usage' @("MESSAGE_B64=$(ConvertTo-Base64 $message)")
}

function Write-Answer($answer) {
    $text = New-Object System.Text.StringBuilder
    [void]$text.Append("PROTO=1`r`n")
    foreach ($line in $answer.Lines) {
        if (-not [string]::IsNullOrEmpty($line)) {
            [void]$text.Append($line).Append("`r`n")
        }
    }
    if ($answer.Ok) {
        [void]$text.Append("RESULT=OK`r`n")
    } else {
        [void]$text.Append("RESULT=ERROR`r`n")
    }
    [Console]::Out.Write($text.ToString())
    [Console]::Out.Flush()
}

# The innermost exception: PowerShell wraps method failures, tasks wrap theirs.
function Get-ExceptionAnswer($exception) {
    while ($null -ne $exception.InnerException) {
        $exception = $exception.InnerException
    }
    if ($exception -is [System.TimeoutException]) {
        return New-Failure 'Timeout'
    }
    return New-Failure 'Exception' @(('HRESULT=0x{0:X8}' -f $exception.HResult),
        "MESSAGE_B64=$(ConvertTo-Base64 $exception.Message)")
}

# --- arguments -------------------------------------------------------------------------------

# One argument word: @{ Ok; Text }, Text $null for "-" or a missing word. Only the canonical
# base64 of well-formed UTF-8 is taken.
function Read-Word([string[]]$words, [int]$index) {
    if ($index -ge $words.Count -or $words[$index] -ceq '-') {
        return @{ Ok = $true; Text = $null }
    }
    $word = $words[$index]
    if ($word.Length -eq 0 -or $word.Length % 4 -ne 0 -or $word -cnotmatch '^[A-Za-z0-9+/]+={0,2}$') {
        return @{ Ok = $false; Text = $null }
    }
    try {
        $bytes = [Convert]::FromBase64String($word)
        if ([Convert]::ToBase64String($bytes) -cne $word) {
            return @{ Ok = $false; Text = $null }
        }
        return @{ Ok = $true; Text = $StrictUtf8.GetString($bytes) }
    } catch {
        return @{ Ok = $false; Text = $null }
    }
}

# --- Windows' types ----------------------------------------------------------------------------

function Import-Tethering {
    if ($null -ne $script:Tethering) {
        return $script:Tethering
    }
    Add-Type -AssemblyName System.Runtime.WindowsRuntime
    $types = @{
        Manager       = [Windows.Networking.NetworkOperators.NetworkOperatorTetheringManager,Windows.Networking.NetworkOperators,ContentType=WindowsRuntime]
        Result        = [Windows.Networking.NetworkOperators.NetworkOperatorTetheringOperationResult,Windows.Networking.NetworkOperators,ContentType=WindowsRuntime]
        Information   = [Windows.Networking.Connectivity.NetworkInformation,Windows.Networking.Connectivity,ContentType=WindowsRuntime]
        Band          = $null
        AsTaskOfValue = $null
        AsTaskOfAction = $null
    }
    # The band came with Windows 10 2004 (build 19041); before it the API has no such type.
    try {
        $types.Band = [Windows.Networking.NetworkOperators.TetheringWiFiBand,Windows.Networking.NetworkOperators,ContentType=WindowsRuntime]
    } catch {
        $types.Band = $null
    }
    foreach ($method in [System.WindowsRuntimeSystemExtensions].GetMethods()) {
        $parameters = $method.GetParameters()
        if ($method.Name -ne 'AsTask' -or $parameters.Count -ne 1) {
            continue
        }
        if ($parameters[0].ParameterType.Name -eq 'IAsyncOperation`1') {
            $types.AsTaskOfValue = $method
        } elseif ($parameters[0].ParameterType.Name -eq 'IAsyncAction') {
            $types.AsTaskOfAction = $method
        }
    }
    if ($null -eq $types.AsTaskOfValue -or $null -eq $types.AsTaskOfAction) {
        throw (New-Object System.InvalidOperationException 'System.Runtime.WindowsRuntime has no AsTask')
    }
    $script:Tethering = $types
    return $types
}

function Wait-Task($task) {
    if (-not $task.Wait($TimeoutMilliseconds)) {
        throw (New-Object System.TimeoutException 'Windows did not answer within 20 seconds')
    }
}

function Wait-Operation($operation, [Type]$resultType) {
    $task = $Tethering.AsTaskOfValue.MakeGenericMethod($resultType).Invoke($null, @($operation))
    Wait-Task $task
    return $task.Result
}

function Wait-Action($action) {
    Wait-Task ($Tethering.AsTaskOfAction.Invoke($null, @($action)))
}

# --- the hotspot -----------------------------------------------------------------------------

function Get-Capability($connectionProfile) {
    $managerType = $Tethering.Manager
    return $managerType::GetTetheringCapabilityFromConnectionProfile($connectionProfile).ToString()
}

# The profile of a connection as the program's internet-source list names it: the adapter's
# connection name ("Ethernet", "Cellular"), which the profile knows only by its adapter's id, or
# else a profile's own name. Names are compared as plain strings, never as patterns.
function Find-Profile($information, [string]$name) {
    $adapterIds = @()
    try {
        foreach ($adapter in @(Get-NetAdapter -IncludeHidden -ErrorAction Stop)) {
            if ($adapter.Name -ceq $name) {
                $adapterIds += [Guid]$adapter.InterfaceGuid
            }
        }
    } catch {
        $adapterIds = @()  # no NetAdapter module: profile names alone
    }
    $byName = $null
    foreach ($candidate in $information::GetConnectionProfiles()) {
        $adapter = $candidate.NetworkAdapter
        if ($null -ne $adapter -and $adapterIds -contains $adapter.NetworkAdapterId) {
            return $candidate
        }
        if ($null -eq $byName -and $candidate.ProfileName -ceq $name) {
            $byName = $candidate
        }
    }
    return $byName
}

# The manager of the profile to share: @{ Manager; Profile } or @{ Failure }. Without a name
# (a [string] parameter turns $null into ''), the internet connection profile; with $anyCapable,
# a profile that can share stands in when there is none, so that a hotspot can still be stopped
# and read after the internet went away.
function Open-Manager([string]$profileName, [bool]$anyCapable) {
    $information = $Tethering.Information
    $chosen = $null
    if ([string]::IsNullOrEmpty($profileName)) {
        $chosen = $information::GetInternetConnectionProfile()
        if ($null -eq $chosen -and $anyCapable) {
            foreach ($candidate in $information::GetConnectionProfiles()) {
                try {
                    $capable = (Get-Capability $candidate) -ceq 'Enabled'
                } catch {
                    $capable = $false
                }
                if ($capable) {
                    $chosen = $candidate
                    break
                }
            }
        }
    } else {
        $chosen = Find-Profile $information $profileName
    }
    if ($null -eq $chosen) {
        return @{ Failure = (New-Failure 'NoProfile') }
    }
    $capability = Get-Capability $chosen
    if ($capability -cne 'Enabled') {
        return @{ Failure = (New-Failure 'CapabilityNotEnabled' @("CAPABILITY=$capability")) }
    }
    $managerType = $Tethering.Manager
    return @{ Manager = $managerType::CreateFromConnectionProfile($chosen); Profile = $chosen }
}

function Invoke-Capability([string]$profileName) {
    $opened = Open-Manager $profileName $false
    if ($opened.Failure) {
        return $opened.Failure
    }
    $supported = @()
    $configuration = $opened.Manager.GetCurrentAccessPointConfiguration()
    # The band type and IsBandSupported came together (build 19041).
    if ($null -ne $Tethering.Band) {
        foreach ($name in $BandNames) {
            if ($configuration.IsBandSupported([Enum]::Parse($Tethering.Band, $name))) {
                $supported += $name
            }
        }
    }
    return New-Answer $true @('CAPABILITY=Enabled', "PROFILE_B64=$(ConvertTo-Base64 $opened.Profile.ProfileName)",
        "BANDS=$($supported -join ',')")
}

function Invoke-Configure([string]$ssid, [string]$passphrase, [string]$band) {
    # Windows' own limits, checked here so that the answer can say which field is wrong.
    if ([string]::IsNullOrEmpty($ssid) -or [System.Text.Encoding]::Default.GetByteCount($ssid) -gt 32) {
        return New-Failure 'InvalidConfiguration' @('FIELD=Ssid')
    }
    if ($passphrase -cnotmatch '^[\x20-\x7E]{8,63}$') {
        return New-Failure 'InvalidConfiguration' @('FIELD=Passphrase')
    }
    $opened = Open-Manager $null $true
    if ($opened.Failure) {
        return $opened.Failure
    }
    $configuration = $opened.Manager.GetCurrentAccessPointConfiguration()
    $configuration.Ssid = $ssid
    $configuration.Passphrase = $passphrase
    if (-not [string]::IsNullOrEmpty($band)) {
        if ($null -eq $Tethering.Band) {
            # Before build 19041 the band is Windows' own choice.
            if ($band -cne 'Auto') {
                return New-Failure 'InvalidConfiguration' @('FIELD=Band')
            }
        } else {
            $value = [Enum]::Parse($Tethering.Band, $band)
            if (-not $configuration.IsBandSupported($value)) {
                return New-Failure 'InvalidConfiguration' @('FIELD=Band')
            }
            $configuration.Band = $value
        }
    }
    Wait-Action ($opened.Manager.ConfigureAccessPointAsync($configuration))
    return New-Answer $true @()
}

function Get-OperationAnswer($result, [bool]$starting) {
    $status = $result.Status.ToString()
    if ($status -ceq 'Success' -or ($starting -and $status -ceq 'AlreadyOn')) {
        return New-Answer $true @("STATUS=$status")
    }
    return New-Failure 'OperationFailed' @("STATUS=$status", "MESSAGE_B64=$(ConvertTo-Base64 $result.AdditionalErrorMessage)")
}

function Invoke-Start([string]$profileName) {
    $opened = Open-Manager $profileName $false
    if ($opened.Failure) {
        return $opened.Failure
    }
    $manager = $opened.Manager
    if ($manager.TetheringOperationalState.ToString() -ceq 'On') {
        return New-Answer $true @('STATUS=AlreadyOn')
    }
    # Windows switches an idle hotspot off after five minutes without clients; since build 19041
    # a program may turn that off. Older builds have no such call, and a refusal is no reason to
    # leave the hotspot off.
    $managerType = $Tethering.Manager
    if ($null -ne $managerType.GetMethod('DisableNoConnectionsTimeoutAsync', [Type[]]@())) {
        try {
            Wait-Action ($managerType::DisableNoConnectionsTimeoutAsync())
        } catch {
            $ignored = $_
        }
    }
    return Get-OperationAnswer (Wait-Operation ($manager.StartTetheringAsync()) $Tethering.Result) $true
}

function Invoke-Stop {
    $opened = Open-Manager $null $true
    if ($opened.Failure) {
        return $opened.Failure
    }
    return Get-OperationAnswer (Wait-Operation ($opened.Manager.StopTetheringAsync()) $Tethering.Result) $false
}

function Invoke-Status {
    $opened = Open-Manager $null $true
    if ($opened.Failure) {
        return $opened.Failure
    }
    $manager = $opened.Manager
    $configuration = $manager.GetCurrentAccessPointConfiguration()
    $band = ''
    if ($null -ne $Tethering.Band) {
        $band = $configuration.Band.ToString()
    }
    return New-Answer $true @("STATE=$($manager.TetheringOperationalState.ToString())",
        "SSID_B64=$(ConvertTo-Base64 $configuration.Ssid)",
        "PASSPHRASE_B64=$(ConvertTo-Base64 $configuration.Passphrase)",
        "BAND=$band", "CLIENTS=$([uint32]$manager.ClientCount)", "MAX_CLIENTS=$([uint32]$manager.MaxClientCount)")
}

function Invoke-Clients {
    $opened = Open-Manager $null $true
    if ($opened.Failure) {
        return $opened.Failure
    }
    $lines = @()
    $count = 0
    foreach ($client in $opened.Manager.GetTetheringClients()) {
        $count += 1
        $names = @()
        foreach ($hostName in $client.HostNames) {
            $names += $hostName.DisplayName
        }
        $lines += "CLIENT_$($count)_MAC=$($client.MacAddress)"
        $lines += "CLIENT_$($count)_NAMES_B64=$(ConvertTo-Base64 ($names -join "`n"))"
    }
    return New-Answer $true (@("CLIENTS=$count") + $lines)
}

# --- requests --------------------------------------------------------------------------------

# Checks the words first (a Usage answer needs no Windows), then loads the API and acts.
function Invoke-Request([string[]]$words) {
    $verb = ''
    if ($words.Count -gt 0) {
        $verb = $words[0]
    }
    $rest = @()
    if ($words.Count -gt 1) {
        $rest = @($words[1..($words.Count - 1)])
    }
    $limits = @{ capability = 1; configure = 3; start = 1; stop = 0; status = 0; clients = 0 }
    if (-not $limits.ContainsKey($verb) -or $verb -cnotmatch '^[a-z]+$') {
        return New-UsageFailure "unknown verb '$verb'"
    }
    if ($rest.Count -gt $limits[$verb]) {
        return New-UsageFailure "too many arguments for $verb"
    }
    $first = Read-Word $rest 0
    $second = Read-Word $rest 1
    $band = $null
    if ($verb -ceq 'configure') {
        if ($rest.Count -lt 2 -or -not $first.Ok -or -not $second.Ok) {
            return New-UsageFailure 'configure needs the base64 of a name and of a passphrase'
        }
        if ($rest.Count -eq 3 -and $rest[2] -cne '-') {
            if ($BandNames -cnotcontains $rest[2]) {
                return New-UsageFailure "unknown band '$($rest[2])'"
            }
            $band = $rest[2]
        }
    } elseif (-not $first.Ok) {
        return New-UsageFailure 'a profile name must be base64'
    }

    try {
        $script:Tethering = Import-Tethering
    } catch {
        return New-Failure 'WinRtUnavailable' @("MESSAGE_B64=$(ConvertTo-Base64 $_.Exception.Message)")
    }
    try {
        switch -CaseSensitive ($verb) {
            'capability' { return Invoke-Capability $first.Text }
            'configure' { return Invoke-Configure $first.Text $second.Text $band }
            'start' { return Invoke-Start $first.Text }
            'stop' { return Invoke-Stop }
            'status' { return Invoke-Status }
            'clients' { return Invoke-Clients }
        }
    } catch {
        return Get-ExceptionAnswer $_.Exception
    }
}

function Invoke-Serve {
    while ($true) {
        $line = [Console]::In.ReadLine()
        if ($null -eq $line -or $line -ceq 'quit') {
            break
        }
        if ($line.Trim().Length -eq 0) {
            continue
        }
        $words = $line.Split(' ')
        if ($words[0] -ceq 'serve') {
            Write-Answer (New-UsageFailure 'serve cannot run within serve')
        } else {
            Write-Answer (Invoke-Request $words)
        }
    }
}

$requestWords = @($args | ForEach-Object { [string]$_ })
if ($requestWords.Count -ge 1 -and $requestWords[0] -ceq 'serve') {
    if ($requestWords.Count -ne 1) {
        Write-Answer (New-UsageFailure 'serve takes no arguments')
        exit 1
    }
    Invoke-Serve
    exit 0
}
$answer = Invoke-Request $requestWords
Write-Answer $answer
if ($answer.Ok) {
    exit 0
}
exit 1
