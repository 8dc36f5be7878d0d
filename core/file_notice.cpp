#include "core/file_notice.hpp"


namespace {

std::string Filled(std::string text, const std::string& first, const std::string& second) {
    for (auto [mark, value] : {std::pair<const char*, const std::string&>{"{0}", first}, {"{1}", second}})
        if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

std::string FileNotice::Message(const engine::Localization& texts, const std::vector<engine::FileTrouble>& troubles,
                                const std::string& folder) {
    std::string message;
    for (const engine::FileTrouble& t : troubles) {
        message += message.empty() ? "" : "\n";
        const char* key = t.keptAs.empty() ? "fileNoticeUnread" : t.partlyUsed ? "fileNoticeCopied" : "fileNoticeKeptAside";
        // The kept file lies beside the first: its name is enough, and a second long path would
        // not fit the card's width.
        const std::string keptName = t.keptAs.empty() ? "" : engine::SplitPath(t.keptAs).back();
        message += Filled(texts.Text(key), engine::EscapeRichText(t.path), engine::EscapeRichText(keptName));
    }
    return message + "\n" + Filled(texts.Text("fileNoticeFolder"), engine::EscapeRichText(folder), "");
}

void FileNotice::Update() {
    if (!fileNotice || fileNotice->activeSelf() || !mainScreen || !mainScreen->activeInHierarchy()) return;
    for (const engine::Node* cover : coveringScreens)
        if (cover && cover->activeInHierarchy()) return;
    const engine::DataFolder& folder = scene().Get<engine::DataFolder>();
    if (folder.TroubleCount() <= told_) return;
    std::vector<engine::FileTrouble> troubles = folder.Troubles();
    troubles.erase(troubles.begin(), troubles.begin() + static_cast<std::ptrdiff_t>(told_));
    told_ += troubles.size();
    if (fileNoticeText) fileNoticeText->text = Message(scene().Get<engine::Localization>(), troubles, folder.root().string());
    fileNotice->SetActive(true);
}

void FileNotice::DismissFileNotice() {
    if (fileNotice) fileNotice->SetActive(false);
}
