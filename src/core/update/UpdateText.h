// The maker's update text: one line per released version, fields each closed by "-->":
//   <marker and version>--><status>--><newest version>--><download page>--> ...
// A status above 4 announces the newest version to the copies running that line's version.
#pragma once

#include <string>

namespace skyvane {

struct UpdateInfo {
    bool available = false;       // announced in this run; never cleared afterwards
    std::string newVersion;       // UTF-8, as published (escape it before putting it in HTML)
    std::string downloadAddress;  // an http:// or https:// address, set only when announced
};

// "# <product>_App<version>", the text the line of the running version contains.
std::string UpdateMarker(const std::string& productName, const std::string& version);

// Reads the first line that contains `marker`. Only lines ended by a line feed count: a last
// line cut short by a dropped connection is never trusted. A line announces only when its status
// is above 4 and its download page is an http:// or https:// address; the text travels over a
// network we do not control, so anything else (file:, javascript:, a path) announces nothing.
UpdateInfo ParseUpdateText(const std::string& text, const std::string& marker);

// The status field as C's atoi reads it (leading white space, a sign, the leading digits; no
// digits is 0), but defined for any text: a number beyond int's range reads as INT_MAX or
// INT_MIN, as strtol clamps it. The feed's statuses are small numbers; clamping keeps a huge one
// on its side of the announcing status, where a wrapped number could land anywhere.
int LeadingNumber(const std::string& field);

}  // namespace skyvane
