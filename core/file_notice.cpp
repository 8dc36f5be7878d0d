/*
 * Shows one card for two kinds of news: data files that had trouble, and saves that began to fail
 * or work again. Update polls both each frame while the main screen is visible and uncovered, with
 * file troubles going first. GatherSaveNews turns queued write news into failure lines and a
 * recovery flag, which Update makes into the card's text. Dismissing the card frees it for
 * whatever has waited.
 */
#include "core/file_notice.hpp"

#include <utility>


namespace {

// Replaces the first {0} and the first {1}, each three characters long; a text without a mark
// stays as it is.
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
        // No kept copy means the file was simply unread; otherwise partlyUsed decides between the
        // copied and the kept-aside wording.
        const char* key = t.keptAs.empty() ? "fileNoticeUnread" : t.partlyUsed ? "fileNoticeCopied" : "fileNoticeKeptAside";
        // The kept file lies beside the first: its name is enough, and a second long path would
        // not fit the card's width.
        const std::string keptName = t.keptAs.empty() ? "" : engine::SplitPath(t.keptAs).back();
        message += Filled(texts.Text(key), engine::EscapeRichText(t.path), engine::EscapeRichText(keptName));
    }
    return message + "\n" + Filled(texts.Text("fileNoticeFolder"), engine::EscapeRichText(folder), "");
}

std::string FileNotice::FailureLine(const engine::Localization& texts, const engine::WriteNews& failure) {
    // Indexed by the failure's kind, so the order here must match that enum's values, and a new
    // kind needs an entry.
    static constexpr const char* kKeys[] = {"saveFailedRefused", "saveFailedReadOnly", "saveFailedDiskFull", "saveFailedOther"};
    return Filled(texts.Text(kKeys[static_cast<int>(failure.kind)]), engine::EscapeRichText(failure.path),
                  engine::EscapeRichText(failure.reason));
}

// A failure that is over before the card could show it is no news, and neither is its end.
bool FileNotice::GatherSaveNews() {
    std::vector<engine::WriteNews> news = scene().Get<engine::DataFolder>().writeHealth().TakeNews();
    // News is taken even while the card is busy, and waits in saveNews_ until the card is free.
    saveNews_.insert(saveNews_.end(), news.begin(), news.end());
    // A save card may be rewritten while open, but an open file-trouble card may not.
    const bool cardFree = !fileNotice->activeSelf() || showingSave_;
    // Without fresh news nothing is shown, so lines kept from an earlier failure do not rebuild
    // the card every frame.
    if (saveNews_.empty() || !cardFree) return false;
    const engine::Localization& texts = scene().Get<engine::Localization>();
    for (const engine::WriteNews& n : std::exchange(saveNews_, {})) {
        if (!n.worksAgain) {
            failureLines_.push_back(FailureLine(texts, n));
            continue;
        }
        failureLines_.clear();
        // Recovery is reported only if the player was shown a failure; clearing failureShown_ then
        // keeps it from being reported twice.
        worksAgain_ = failureShown_;
        failureShown_ = false;
    }
    return !failureLines_.empty() || worksAgain_;
}

void FileNotice::Update() {
    if (!fileNotice || !mainScreen || !mainScreen->activeInHierarchy()) return;
    // Returning here loses nothing: told_ and the queued news are untouched, so the notice appears
    // once the cover is gone.
    for (const engine::Node* cover : coveringScreens)
        if (cover && cover->activeInHierarchy()) return;
    const engine::DataFolder& folder = scene().Get<engine::DataFolder>();
    const engine::Localization& texts = scene().Get<engine::Localization>();
    if (!fileNotice->activeSelf() && folder.TroubleCount() > told_) {
        std::vector<engine::FileTrouble> troubles = folder.Troubles();
        // told_ counts the troubles already shown, which sit at the front of the list. With 3
        // troubles and told_ at 1, the first is dropped, two are shown and told_ becomes 3.
        troubles.erase(troubles.begin(), troubles.begin() + static_cast<std::ptrdiff_t>(told_));
        told_ += troubles.size();
        // Marks the card as a file notice, so save news waits for its dismissal.
        showingSave_ = false;
        Show("fileNoticeTitle", Message(texts, troubles, folder.root().string()));
        return;
    }
    if (!GatherSaveNews()) return;
    showingSave_ = true;
    if (!failureLines_.empty()) {
        std::string text;
        for (const std::string& line : failureLines_) text += line + "\n";
        failureShown_ = true;
        // A failure that follows a recovery in the same batch wins, and the good news is dropped.
        worksAgain_ = false;
        Show("saveNoticeFailedTitle", text + texts.Text("saveFailedTryAgain") + "\n" +
                                          Filled(texts.Text("fileNoticeFolder"), engine::EscapeRichText(folder.root().string()), ""));
    } else {
        worksAgain_ = false;
        Show("saveNoticeWorksTitle", texts.Text("saveWorksAgain"));
    }
}

void FileNotice::Show(const std::string& titleKey, const std::string& text) {
    if (fileNoticeTitle) fileNoticeTitle->SetKey(titleKey);
    if (fileNoticeText) fileNoticeText->text = text;
    fileNotice->SetActive(true);
}

// Failures once dismissed are not shown again; a new kind comes alone.
void FileNotice::DismissFileNotice() {
    if (fileNotice) fileNotice->SetActive(false);
    // Only a save card clears the lines; until it is dismissed, further failures are added to
    // those already listed.
    if (showingSave_) failureLines_.clear();
}
