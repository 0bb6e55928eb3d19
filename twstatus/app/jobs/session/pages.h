#pragma once

// The pages of the Session Information sheet. Its Print button works only on the message page.

#include "standins/twdlgs5/twdlgs5.h"
#include "twstatus/app/jobs/session/message_pane.h"
#include "twstatus/app/jobs/state_list.h"
#include "twstatus/controls/sheet/shaded.h"

namespace twstatus {

class CJSJobInfoPage final : public C_PropertyPage {
public:
    static constexpr int kTemplate = 5004;
    enum Control { kServer = 5201, kType, kStart = 5204, kFinish, kRequired, kProcessed, kErrors, kWarnings };

    explicit CJSJobInfoPage(const JobIndexEntry& entry);

private:
    void OnSetActive() override;
};

class CJSJobMessagePage final : public ui::PropertyPage {
public:
    static constexpr int kTemplate = 5003;
    static constexpr int kList = 5251;

    explicit CJSJobMessagePage(int viewConfig);

    // Both before the page is first shown.
    void WriteMessageLine(const twdlgs5::JobMessageRecord& message) { messages_->WriteMessage(message); }
    void WriteSessionStart(std::uint32_t number);

    void Print() { messages_->Print("Job Status: Job Message"); }

private:
    void OnInitDialog() override { messages_->Fill(); }
    void OnSetActive() override;

    MessagePane* messages_;
};

class CJSSessionListPage final : public ui::PropertyPage {
public:
    static constexpr int kTemplate = 5002;
    static constexpr int kList = 5301;

    /// The file and the nodes must outlive the page.
    CJSSessionListPage(const twdlgs5::FileHandle& status, int viewConfig);

    /// Before the page is first shown.
    void AddSessionRow(const twdlgs5::JobSessionRecord& session, const twdlgs5::StatusIndexNode& node);
    bool HasSessions() const { return !rows_.empty(); }

private:
    struct SessionRowItem {
        QString text;
        JobListState state;
        const twdlgs5::StatusIndexNode* node;
    };

    void OnInitDialog() override;
    void OnSetActive() override;
    void OpenSessionMessages();

    const twdlgs5::FileHandle& status_;
    int viewConfig_;
    /// A row's data is its index here.
    std::vector<SessionRowItem> rows_;
    StateList* list_ = nullptr;
};

} // namespace twstatus
