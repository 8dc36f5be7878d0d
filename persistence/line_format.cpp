// The line format of the save files: "{" type "}" {"Items":[...]} "\n", and the rewriting of
// engine object references to VUIDs and back.
#include <fmt/format.h>

#include "persistence/record_json.hpp"
#include "persistence/vaultize.hpp"
#include "persistence/vaultizer.hpp"

namespace persistence {

namespace {

// Builds and splits the text of a save file, one line per type, and swaps object references
// between instance ids and VUIDs. CompileJson and CompileTextLine append lines to jsonToSave_, and
// BuildReferenceTable supplies the pairs that ReplaceInstanceIDs writes into the JSON. In the
// other direction GetTypesAndJsonFromString splits the text, and ReplaceVUIDs turns ids into
// references again. Both directions use the idMap_ table that currentGroupID_ selects. The
// characters accepted here decide where ReplaceVUIDs ends an id, so they also limit which VUIDs
// may be written.
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsWord(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!IsWordChar(c)) return false;
    return true;
}

// The key must equal, byte for byte, the text ReplaceInstanceIDs cuts from the JSON. Id 1234 gives
// "m_FileID":1234,"m_PathID":0 with no space after the comma.
std::string ReferenceKey(int instanceId) { return fmt::format("\"m_FileID\":{},\"m_PathID\":0", instanceId); }

}  // namespace

// Appends one complete line and never clears what is there. An empty record list still gives a
// line with "Items":[], which matters to Prune: it refuses a file without a scene-node line.
void Vaultize::CompileJson(const TypeInfo& recordType, const std::vector<std::unique_ptr<Vaultizer>>& records) {
    jsonToSave_ += '{';
    jsonToSave_ += recordType.QualifiedName();
    jsonToSave_ += "}{\"Items\":[";
    for (size_t i = 0; i < records.size(); ++i) {
        if (i) jsonToSave_ += ',';
        recordType.toJson(*records[i], jsonToSave_);
    }
    jsonToSave_ += "]}\n";
}

void Vaultize::CompileTextLine(const std::vector<std::string>& texts) {
    jsonToSave_ += '{';
    jsonToSave_ += TypeCatalog::TextType().QualifiedName();
    jsonToSave_ += '}';
    JsonOut out(jsonToSave_);
    out.BeginObject();
    out.Key("Items");
    out.BeginArray();
    for (const auto& t : texts) out.Value(t);
    out.EndArray();
    out.EndObject();
    jsonToSave_ += '\n';
}

std::string Vaultize::GetStringFromTypesAndJson(const std::vector<std::pair<const TypeInfo*, std::string>>& lines) {
    std::string out;
    for (const auto& [type, json] : lines) out += "{" + type->QualifiedName() + "}" + json + "\n";
    return out;
}

std::vector<LineTuple> Vaultize::GetTypesAndJsonFromString(const std::string& text) {
    std::vector<LineTuple> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string_view line(text.data() + start, end - start);
        // The first closing brace ends the header: {A}{"Items":[]} splits into A and {"Items":[]}.
        // With no brace the whole line becomes the header and the JSON stays empty.
        size_t brace = line.find('}');
        std::string header(line.substr(0, brace));
        std::erase(header, '{');
        LineTuple t;
        t.json = brace == std::string_view::npos ? std::string() : std::string(line.substr(brace + 1));
        const TypeInfo* type = TypeCatalog::ByQualifiedName(header);
        // Only record types and the text type may be named by a file; nothing else is ever created.
        if (type && (type->kind == TypeKind::Record || type->kind == TypeKind::Text)) t.type = type;
        // The header is kept even when no type was found, so that ReadRecords can name it in its
        // error.
        t.header = std::move(header);
        lines.push_back(std::move(t));
    }
    return lines;
}

std::unordered_map<std::string, std::string> Vaultize::BuildReferenceTable() const {
    std::unordered_map<std::string, std::string> table;
    if (currentGroupID_ < 0 || static_cast<size_t>(currentGroupID_) >= idMap_.size()) return table;
    for (const auto& [vuid, entry] : idMap_[static_cast<size_t>(currentGroupID_)].entries()) {
        if (!Live(scene_, &entry)) continue;
        // A VUID that the reader could not read back stays an instance id.
        if (!IsWord(vuid)) continue;
        // An object known under two ids (a node after an id repair) is written by the id
        // records name it by.
        auto [at, added] = table.emplace(ReferenceKey(entry.instanceId), vuid);
        // emplace keeps the first id met. If one object is listed as a1 and then b2, b2 takes over
        // only when GetVUID returns b2.
        if (!added && GetVUID(entry.object) == vuid) at->second = vuid;
    }
    return table;
}

// Rewrites every "m_FileID":<two or more digits>,"m_PathID":0 found in the table to "vuid":<VUID>.
std::string Vaultize::ReplaceInstanceIDs(const std::string& json, const std::unordered_map<std::string, std::string>& table) {
    static constexpr std::string_view kFile = "\"m_FileID\":";
    static constexpr std::string_view kPath = ",\"m_PathID\":0";
    if (table.empty()) return json;
    std::string out;
    out.reserve(json.size());
    size_t pos = 0;
    for (size_t at; (at = json.find(kFile, pos)) != std::string::npos;) {
        size_t i = at + kFile.size();
        if (i < json.size() && json[i] == '-') ++i;
        size_t digits = i;
        while (i < json.size() && json[i] >= '0' && json[i] <= '9') ++i;
        // The sign is not counted as a digit, so -42 qualifies, while 0, which stands for no
        // object, stays as written.
        bool match = i - digits >= 2 && json.compare(i, kPath.size(), kPath) == 0;
        if (match) {
            size_t end = i + kPath.size();
            auto it = table.find(json.substr(at, end - at));
            if (it != table.end()) {
                out.append(json, pos, at - pos);
                out += "\"vuid\":";
                out += it->second;
                pos = end;
                continue;
            }
        }
        // Moves one character past the failed match, so the search always advances and no text is
        // lost.
        out.append(json, pos, at + 1 - pos);
        pos = at + 1;
    }
    out.append(json, pos, std::string::npos);
    return out;
}

// Turns every "vuid":<word> back into an instance-id reference to the live object, or to none.
std::string Vaultize::ReplaceVUIDs(const std::string& json) const {
    static constexpr std::string_view kVuid = "\"vuid\":";
    if (json.find(kVuid) == std::string::npos) return json;
    const IdTable* table = currentGroupID_ >= 0 && static_cast<size_t>(currentGroupID_) < idMap_.size()
                               ? &idMap_[static_cast<size_t>(currentGroupID_)]
                               : nullptr;
    std::string out;
    out.reserve(json.size());
    size_t pos = 0;
    for (size_t at; (at = json.find(kVuid, pos)) != std::string::npos;) {
        size_t i = at + kVuid.size();
        size_t idStart = i;
        while (i < json.size() && IsWordChar(json[i])) ++i;
        // A quoted member such as "vuid":"a1" has no word character right after the colon and is
        // left alone. Only the bare form "vuid":a1 is a reference.
        if (i == idStart) {
            out.append(json, pos, at + 1 - pos);
            pos = at + 1;
            continue;
        }
        std::string id = json.substr(idStart, i - idStart);
        engine::Object* o = table ? Live(scene_, table->Find(id)) : nullptr;
        out.append(json, pos, at - pos);
        // An unknown id, a destroyed object or a missing table all give file id 0, which reads
        // back as no object.
        out += fmt::format("\"m_FileID\":{}, \"m_PathID\":0", o ? o->GetInstanceID() : 0);
        pos = i;
    }
    out.append(json, pos, std::string::npos);
    return out;
}

}  // namespace persistence
