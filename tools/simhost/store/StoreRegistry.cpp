// The HKLM tree. Keys are rows addressed by their folded full path, so lookups ignore case the
// way Windows does while enumeration and export still show the case a key was created with.
#include <sqlite3.h>

#include "HostStore.h"
#include "Statement.h"
#include "Text.h"

namespace skyvane::simhost {
namespace {

// Empty segments are dropped, so leading, trailing and doubled backslashes don't matter:
// "\Software\\Foo\" gives {"Software", "Foo"}. An empty path, or one made only of backslashes,
// gives an empty vector, which the callers treat as the root of the tree.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string current;
    for (const char ch : path) {
        if (ch == '\\') {
            if (!current.empty()) {
                parts.push_back(current);
            }
            current.clear();
        } else {
            current += ch;
        }
    }
    if (!current.empty()) {
        parts.push_back(current);
    }
    return parts;
}

// Joins the first count parts; count must not exceed parts.size(). A count of 0 gives the empty
// string, which RegCreateKey stores as the parent of a top-level key.
std::string JoinPath(const std::vector<std::string>& parts, std::size_t count) {
    std::string joined;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            joined += '\\';
        }
        joined += parts[i];
    }
    return joined;
}

// The form every lookup binds. It has to match what RegCreateKey writes to lpath, so splitting,
// joining and folding must stay the same on both sides. An empty result means the root.
std::string FoldedPath(const std::string& path) {
    const auto parts = SplitPath(path);
    return FoldCase(JoinPath(parts, parts.size()));
}

}  // namespace

std::string RegistryPath(const std::string& rootedPath) {
    const std::size_t separator = rootedPath.find('\\');
    const std::string root = rootedPath.substr(0, separator);
    // The test for npos matters: npos + 1 wraps to 0, so a bare "HKLM" would otherwise come back
    // as its own remainder instead of as the empty root path.
    const std::string rest =
        separator == std::string::npos ? std::string() : rootedPath.substr(separator + 1);
    if (EqualsNoCase(root, "HKLM") || EqualsNoCase(root, "HKEY_LOCAL_MACHINE")) {
        return rest;
    }
    // The current user's hive lives as a subtree of the one stored tree, so HKCU\X becomes
    // kCurrentUserKey\X. A path with an unrecognised root is returned unchanged and so counts as
    // already relative to the tree.
    if (EqualsNoCase(root, "HKCU") || EqualsNoCase(root, kCurrentUserKey)) {
        return rest.empty() ? std::string(kCurrentUserKey) : std::string(kCurrentUserKey) + "\\" + rest;
    }
    return rootedPath;
}

RegData RegString(const std::string& text, std::uint32_t type) {
    RegData data;
    data.type = type;
    data.bytes = Utf8ToUtf16Le(text);
    // Two zero bytes form the UTF-16 terminator, which Utf8ToUtf16Le doesn't add. Empty text
    // therefore still yields two bytes of data.
    data.bytes.push_back(0);
    data.bytes.push_back(0);
    return data;
}

RegData RegDword(std::uint32_t value) {
    RegData data;
    data.type = kRegDword;
    // Lowest byte first, whatever the host's byte order: 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; ++i) {
        data.bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
    return data;
}

RegData RegQword(std::uint64_t value) {
    RegData data;
    data.type = kRegQword;
    for (int i = 0; i < 8; ++i) {
        data.bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
    return data;
}

// Each string gets its own terminator and one more ends the list: {"a", "b"} becomes 61 00 00 00
// 62 00 00 00 00 00. An empty list is just the final two zero bytes.
RegData RegMultiString(const std::vector<std::string>& strings) {
    RegData data;
    data.type = kRegMultiSz;
    for (const auto& text : strings) {
        const auto units = Utf8ToUtf16Le(text);
        data.bytes.insert(data.bytes.end(), units.begin(), units.end());
        data.bytes.push_back(0);
        data.bytes.push_back(0);
    }
    data.bytes.push_back(0);
    data.bytes.push_back(0);
    return data;
}

std::string RegDataText(const RegData& data) {
    std::size_t end = 0;
    // Steps by whole UTF-16 units, because ASCII characters have a zero high byte that must not
    // end the text. Data without a terminator is read to its last whole unit, and a multi-string
    // yields only its first entry. The value type is not consulted.
    while (end + 1 < data.bytes.size() && (data.bytes[end] != 0 || data.bytes[end + 1] != 0)) {
        end += 2;
    }
    return Utf16LeToUtf8(data.bytes.data(), end);
}

bool HostStore::RegKeyExists(const std::string& path) const {
    const std::string folded = FoldedPath(path);
    if (folded.empty()) {
        return true;  // HKEY_LOCAL_MACHINE itself
    }
    Statement query(db_, "SELECT 1 FROM reg_key WHERE lpath = ?");
    query.Bind(1, folded);
    return query.Step();
}

// Returns the path in the case it was created with. The result is empty when there is no row,
// which includes the root.
std::string HostStore::RegKeyPath(const std::string& path) const {
    Statement query(db_, "SELECT path FROM reg_key WHERE lpath = ?");
    query.Bind(1, FoldedPath(path));
    return query.Step() ? query.Text(0) : std::string();
}

void HostStore::RegCreateKey(const std::string& path) {
    const auto parts = SplitPath(path);
    Transaction([&] {
        // Inserts every ancestor before the key itself. For "Software\Foo" the rows are "software"
        // with parent "" and then "software\foo" with parent "software". Rows that already exist
        // are ignored, so they keep the case of their first creation. An empty path inserts
        // nothing.
        for (std::size_t depth = 1; depth <= parts.size(); ++depth) {
            Statement insert(db_,
                             "INSERT OR IGNORE INTO reg_key (lpath, path, lparent, lname, name) "
                             "VALUES (?, ?, ?, ?, ?)");
            const std::string full = JoinPath(parts, depth);
            insert.Bind(1, FoldCase(full))
                .Bind(2, full)
                .Bind(3, FoldCase(JoinPath(parts, depth - 1)))
                .Bind(4, FoldCase(parts[depth - 1]))
                .Bind(5, parts[depth - 1])
                .Run();
        }
    });
}

// Matches on the parent column, so only direct children are returned, in folded name order. The
// empty path lists the top-level keys, and a missing key gives an empty list just as a childless
// one does.
std::vector<std::string> HostStore::RegSubKeys(const std::string& path) const {
    std::vector<std::string> names;
    Statement query(db_, "SELECT name FROM reg_key WHERE lparent = ? ORDER BY lname");
    query.Bind(1, FoldedPath(path));
    while (query.Step()) {
        names.push_back(query.Text(0));
    }
    return names;
}

std::vector<std::string> HostStore::RegValueNames(const std::string& path) const {
    std::vector<std::string> names;
    Statement query(db_, "SELECT name FROM reg_value WHERE lkey = ? ORDER BY id");
    query.Bind(1, FoldedPath(path));
    while (query.Step()) {
        names.push_back(query.Text(0));
    }
    return names;
}

std::optional<RegData> HostStore::RegGetValue(const std::string& path, const std::string& name) const {
    Statement query(db_, "SELECT type, data FROM reg_value WHERE lkey = ? AND lname = ?");
    query.Bind(1, FoldedPath(path)).Bind(2, FoldCase(name));
    if (!query.Step()) {
        return std::nullopt;
    }
    RegData data;
    data.type = static_cast<std::uint32_t>(query.Int(0));
    data.bytes = query.Blob(1);
    return data;
}

// Converts whatever bytes are stored, without checking that the type is a string type.
std::optional<std::string> HostStore::RegGetString(const std::string& path, const std::string& name) const {
    const auto data = RegGetValue(path, name);
    if (!data) {
        return std::nullopt;
    }
    return RegDataText(*data);
}

bool HostStore::RegSetValue(const std::string& path, const std::string& name, const RegData& data) {
    bool done = false;
    Transaction([&] {
        // Values are only written under an existing key; none is created here. The second test is
        // needed because RegKeyExists reports true for the root, which has no row of its own. In
        // both cases done stays false. On overwrite only type and data change, so the name keeps
        // its original case.
        if (!RegKeyExists(path) || FoldedPath(path).empty()) {
            return;
        }
        // The upsert keeps the row id, so an overwritten value keeps its enumeration place.
        Statement upsert(
            db_,
            "INSERT INTO reg_value (lkey, lname, name, type, data) VALUES (?, ?, ?, ?, ?) "
            "ON CONFLICT (lkey, lname) DO UPDATE SET type = excluded.type, data = excluded.data");
        upsert.Bind(1, FoldedPath(path))
            .Bind(2, FoldCase(name))
            .Bind(3, name)
            .Bind(4, static_cast<std::int64_t>(data.type))
            .BindBlob(5, data.bytes)
            .Run();
        done = true;
    });
    return done;
}

bool HostStore::RegDeleteValue(const std::string& path, const std::string& name) {
    Statement remove(db_, "DELETE FROM reg_value WHERE lkey = ? AND lname = ?");
    remove.Bind(1, FoldedPath(path)).Bind(2, FoldCase(name)).Run();
    // sqlite3_changes counts the rows of the latest completed INSERT, UPDATE or DELETE on this
    // connection, so no other write may come between the delete and this call.
    return sqlite3_changes(db_) > 0;
}

bool HostStore::RegDeleteTree(const std::string& path) {
    const std::string folded = FoldedPath(path);
    // The root can't be deleted; it is refused before any statement runs.
    if (folded.empty()) {
        return false;
    }
    bool existed = false;
    Transaction([&] {
        existed = RegKeyExists(path);
        if (!existed) {
            return;
        }
        // Descendants sort between "<path>\" and "<path>]" (']' follows '\').
        const std::string low = folded + "\\";
        // For "software\foo" the range covers "software\foo\bar" but not the sibling
        // "software\foobar", as 'b' sorts after ']'. The key itself lies below the range and needs
        // the separate equality test. Unlike a LIKE pattern, the range gives no special meaning to
        // '_' or '%' in key names.
        const std::string high = folded + "]";
        Statement values(db_, "DELETE FROM reg_value WHERE lkey = ? OR (lkey >= ? AND lkey < ?)");
        values.Bind(1, folded).Bind(2, low).Bind(3, high).Run();
        Statement keys(db_, "DELETE FROM reg_key WHERE lpath = ? OR (lpath >= ? AND lpath < ?)");
        keys.Bind(1, folded).Bind(2, low).Bind(3, high).Run();
    });
    return existed;
}

}  // namespace skyvane::simhost
