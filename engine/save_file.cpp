/*
 * Stores one record per file, plain or encrypted, and turns failures into results with a message.
 * Save puts the magic, the IV and the cipher text together in memory and writes them in one call;
 * Load looks at the first bytes to choose between returning the content as it is and decrypting
 * it. The key is fixed for a FileSaver's life, so encoded files read back only under the key that
 * wrote them.
 */
#include "engine/save_file.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/settings.hpp"

namespace engine {
namespace {
// 0x89 is a UTF-8 continuation byte, which cannot begin valid UTF-8 text, so a plain text record
// is not mistaken for an encoded one.
constexpr std::uint8_t kMagic[] = {0x89, 'H', 'I', 'E'};
constexpr std::size_t kHeaderSize = sizeof(kMagic) + 16;

bool HasMagic(const Bytes& bytes) {
    return bytes.size() >= sizeof(kMagic) && std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin());
}

// A record is UTF-8 text. A wrong key still ends in valid padding about once in 256 decodes, so
// the padding alone cannot tell a wrong key from the right one; the decoded text can.
bool IsUtf8(const Bytes& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::uint8_t lead = bytes[i];
        // The lead byte gives the sequence length, and 0 marks a byte that cannot lead. For 0xC3
        // 0xA9, 0xC3 >> 5 is 6, so the length is 2 and 0xA9 must match the 10xxxxxx pattern.
        const std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || lead == 0xC0 || lead == 0xC1 || lead > 0xF4 || i + len > bytes.size()) return false;
        for (std::size_t k = 1; k < len; ++k)
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}
}  // namespace

std::string_view SaveResultName(SaveResult result) {
    switch (result) {
        case SaveResult::Success: return "Success";
        case SaveResult::Error: return "Error";
        case SaveResult::EmptyData: return "EmptyData";
    }
    return "Error";
}

FileSaver::FileSaver(std::shared_ptr<const DataFolder> folder, const AesBlock& key)
    : folder_(std::move(folder)), key_(key) {}

SaveOutcome FileSaver::Save(std::string_view path, std::string_view data, bool encode) const {
    // Returns before the folder is touched, so an existing file keeps its content.
    if (data.empty()) return {SaveResult::EmptyData, "nothing to save to '" + std::string(path) + "'"};
    try {
        if (encode) {
            // A fresh IV for each save makes equal records differ on disk. It is stored in the
            // header because Load needs it to decrypt.
            AesBlock iv = RandomAesBlock();
            Bytes cipher = Aes128CbcEncrypt(ToBytes(data), key_, iv);
            Bytes file(kHeaderSize + cipher.size());
            auto next = std::copy(std::begin(kMagic), std::end(kMagic), file.begin());
            next = std::copy(iv.begin(), iv.end(), next);
            std::copy(cipher.begin(), cipher.end(), next);
            folder_->WriteAllBytes(path, file);
        } else {
            folder_->WriteAllText(path, data);
        }
    } catch (const std::exception& e) {
        return {SaveResult::Error, e.what()};
    }
    return {SaveResult::Success, "saved '" + std::string(path) + "'" + (encode ? " (encoded)" : "")};
}

LoadOutcome FileSaver::Load(std::string_view path) const {
    Bytes file;
    try {
        folder_->RemoveTemporaryFiles(path);
        if (!folder_->FileExists(path)) return {SaveResult::EmptyData, "", "no file at '" + std::string(path) + "'"};
        // The size is checked before reading, so an oversized file is not pulled into memory.
        if (folder_->FileSize(path) > kMaxRecordFileBytes)
            return {SaveResult::Error, "", "'" + std::string(path) + "' is too large to be a record"};
        file = folder_->ReadAllBytes(path);
    } catch (const FileError& e) {
        return {SaveResult::Error, "", e.what(), true};
    }
    if (file.empty()) return {SaveResult::EmptyData, "", "'" + std::string(path) + "' is empty"};
    if (!HasMagic(file)) return {SaveResult::Success, ToText(file), "loaded '" + std::string(path) + "'"};

    std::optional<Bytes> plain;
    // A file with the magic but no cipher text leaves plain empty and ends in the decoding error
    // below.
    if (file.size() > kHeaderSize) {
        AesBlock iv;
        std::copy_n(file.begin() + sizeof(kMagic), iv.size(), iv.begin());
        plain = Aes128CbcDecrypt(Bytes(file.begin() + kHeaderSize, file.end()), key_, iv);
    }
    if (!plain || !IsUtf8(*plain))
        return {SaveResult::Error, "", "'" + std::string(path) + "' cannot be decoded (wrong key or damaged file)"};
    return {SaveResult::Success, ToText(*plain), "loaded '" + std::string(path) + "' (encoded)"};
}

SaveOutcome FileSaver::Delete(std::string_view path) const {
    try {
        folder_->DeleteFile(path);
    } catch (const FileError& e) {
        return {SaveResult::Error, e.what()};
    }
    return {SaveResult::Success, "deleted '" + std::string(path) + "'"};
}

AesBlock SaveFileKeyFromSettings(const Settings& settings) {
    std::string hex = settings.GetString(kSaveFileKeySetting, kDefaultSaveFileKeyHex);
    if (auto key = AesBlockFromHex(hex)) return *key;
    LogWarning("setting '" + std::string(kSaveFileKeySetting) + "' is not 32 hex digits; using the default key");
    // Dereferenced without a check, which relies on the default constant staying exactly 32 hex
    // digits.
    return *AesBlockFromHex(kDefaultSaveFileKeyHex);
}

}  // namespace engine
