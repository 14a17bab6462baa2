#!/usr/bin/env python3
"""Writes the conn.txt fixtures the way the connection-listing script does: UTF-16LE with a
byte-order mark, CRLF line ends, every item followed by "-%>". Run from this folder."""

D = "-%>"


def line(tag, name, product, status, index, metric):
    return "".join(str(item) + D for item in (tag, name, product, status, index, metric)) + "\r\n"


def intcon(name, product, status, index, metric):
    return line("[INTCON]", name, product, status, index, metric)


def netcon(name, product, status, index):
    return line("[NETCON]", name, product, status, index, -1)


def write(file, text, bom=True):
    with open(file, "wb") as f:
        f.write((b"\xff\xfe" if bom else b"") + text.encode("utf-16-le"))


ETH = "Intel(R) Ethernet Connection I219-V"
WIFI = "Intel(R) Dual Band Wireless-AC 8265"
VBOX = "VirtualBox Host-Only Ethernet Adapter"

write("one_connected.txt",
      intcon("Ethernet", ETH, 2, 7, 25) + netcon("Bluetooth Network Connection", "Bluetooth Device (PAN)", 7, 9))
write("two_metrics.txt", intcon("Ethernet", ETH, 2, 7, 25) + intcon("Wi-Fi", WIFI, 2, 12, 3))
write("equal_metrics.txt", intcon("Ethernet", ETH, 2, 7, 25) + intcon("Wi-Fi", WIFI, 2, 12, 25))
write("virtualbox_lowest.txt",
      intcon("Ethernet", ETH, 2, 7, 25) + intcon("VirtualBox Host-Only Network", VBOX, 2, 15, 5))
write("netcon_connected.txt", intcon("Ethernet", ETH, 2, 7, 0) + netcon("USB Modem", "Huawei Mobile Connect", 2, 20))
write("none_connected.txt",
      intcon("Ethernet", ETH, 7, 7, 25) + netcon("Wi-Fi", WIFI, 0, 12))
write("polish_names.txt",
      intcon("Połączenie lokalne", ETH, 2, 7, 25) + intcon("Połączenie sieci bezprzewodowej", WIFI, 2, 12, 30))
write("many_adapters.txt",
      "".join(intcon(f"Ethernet {i}", ETH, 2, i, 100 - i) for i in range(1, 26)))
write("malformed.txt",
      "garbage without delimiters\r\n"
      + "[INTCON]-%>Short-%>" + ETH + "-%>2-%>\r\n"          # five items: skipped
      + intcon("Ethernet", ETH, 2, 7, 25)
      + line("[OTHER]", "Untagged", ETH, 2, 8, 1)           # no tag: skipped
      + "\r\n"
      + intcon("Wi-Fi", WIFI, 2, 12, 3).rstrip("\r\n") + "-%>9-%>\r\n"  # extra items replace the metric
      + intcon("Cut off", ETH, 2, 13, 1).rstrip("\n"))       # no final line feed: ignored
write("lf_only_no_bom.txt", intcon("Ethernet", ETH, 2, 7, 25).replace("\r\n", "\n"), bom=False)
write("bom_only.txt", "")
write("empty.txt", "", bom=False)
