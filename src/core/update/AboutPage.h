// The About page, with the line that announces a newer version.
#pragma once

#include <string>

#include "core/text/TextTable.h"
#include "core/update/UpdateText.h"

namespace skyvane {

// "<br/>Version <new> is available: <a href="<address>"> Download</a><br/>" in `language`, or
// empty while no update is announced. The version and the address come from the network and are
// escaped; an address that is no web address gives no line at all.
std::wstring UpdateLineHtml(const TextTable& texts, int language, const UpdateInfo& update);

// The whole page: kAboutDetails, the update line, kAboutFontEnd and kAboutDescription.
std::wstring AboutPageHtml(const TextTable& texts, int language, const UpdateInfo& update);

}  // namespace skyvane
