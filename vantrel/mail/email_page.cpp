/*
 * Lets the user send a question to the support address, with the log, schematic and board files
 * ticked one by one. The boxes follow the files that the settings and the project have. A press of
 * the button reads the page, collects the ticked files and passes everything to CMapiMail, whose
 * result decides what the user is told and whether the same message is offered as an e-mail file.
 * While that runs, a scope object holds the Design Manager setting off.
 */
#include "mail/email_page.h"

#include <vector>

#include "common/file_system.h"
#include "common/path_helpers.h"
#include "common/shell_window.h"
#include "common/suite_programs.h"
#include "common/suite_settings.h"
#include "framework/message_box.h"
#include "mail/mapi_mail.h"
#include "mail/support_mail_file.h"
#include "projects/editor_running.h"
#include "projects/project_data.h"

namespace {

constexpr char kSupportSubject[] = "Vantrel support question";

// The Design Manager stays off while the mail client's window is open, in
// memory and in Tessaron.ini, and is switched back on every way out.
class DesignManagerPaused {
  public:
    DesignManagerPaused(SuiteSettings& settings, ShellWindow& window)
        : settings_(settings), window_(window), remembered_(settings.designManagerActive) {
        // remembered_ has already taken the old value in the initializer list; clearing the
        // setting before that would lose it.
        settings_.designManagerActive = false;
        window_.WriteSuiteProfile();
    }
    ~DesignManagerPaused() {
        // Puts back the value found at the start, so a Design Manager that was already off stays
        // off.
        settings_.designManagerActive = remembered_;
        window_.WriteSuiteProfile();
    }
    DesignManagerPaused(const DesignManagerPaused&) = delete;
    DesignManagerPaused& operator=(const DesignManagerPaused&) = delete;

  private:
    SuiteSettings& settings_;
    ShellWindow& window_;
    const bool remembered_;
};

// A file that does not exist is left out without a word, and so is a
// folder or a device, which no one can attach.
void AddIfExists(std::vector<MailAttachment>& attachments, const std::string& path) {
    if (IsDiskFile(path)) attachments.push_back({path, FileNameOf(path)});
}

} // namespace

CEmail::CEmail(SuiteSettings& settings, const ProjectData& project, ShellWindow& window)
    : CPropertyPage(kResourceId, IDC_COMMENT), settings_(settings), project_(project),
      window_(window) {}

void CEmail::DoDataExchange(DataExchange& exchange) {
    exchange.Text(IDC_COMMENT, comment_);
}

bool CEmail::OnInitDialog() {
    RefreshIncludeBoxes();
    UpdateData(false);
    return true;
}

void CEmail::OnTick(bool selected) {
    if (selected) RefreshIncludeBoxes();
}

bool CEmail::OnCommand(int id, int code, HWND control) {
    if (id != IDC_SEND_MAIL) return CPropertyPage::OnCommand(id, code, control);
    if (code == BN_CLICKED) OnSendSupportMail();
    // Other notifications of the button count as handled too and go no further.
    return true;
}

void CEmail::RefreshIncludeBoxes() {
    const struct {
        int id;
        bool hasFile;
    } boxes[] = {{IDC_INCLUDE_LOG, settings_.HasLogFile()},
                 {IDC_INCLUDE_SCHEMATIC, project_.HasSchematicDesign()},
                 {IDC_INCLUDE_BOARD, project_.HasBoardDesign()}};
    for (const auto& box : boxes) {
        HWND control = GetDlgItem(box.id);
        EnableWindow(control, box.hasFile ? TRUE : FALSE);
        // A disabled box would otherwise keep its tick, and OnSendSupportMail goes by the ticks.
        // The tick does not come back when the file does.
        if (!box.hasFile) SendMessageA(control, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

void CEmail::OnSendSupportMail() {
    UpdateData(true);
    // Lives to the end of the method, so the early returns below and the offer of an e-mail file
    // are covered as well.
    const DesignManagerPaused paused(settings_, window_);

    std::vector<MailAttachment> attachments;
    if (IsDlgButtonChecked(hwnd(), IDC_INCLUDE_LOG) == BST_CHECKED)
        AddIfExists(attachments, settings_.logFile);
    if (IsDlgButtonChecked(hwnd(), IDC_INCLUDE_SCHEMATIC) == BST_CHECKED) {
        // Asked only when the schematic is to go along. A running editor ends the whole send, and
        // nothing collected so far is mailed.
        if (IsEditorRunning(kSchematicEditor.windowClass)) {
            ShowMessage("Please close Quillon before sending the e-mail!", window_.Owner());
            return;
        }
        AddIfExists(attachments, project_.schematicDesign);
    }
    if (IsDlgButtonChecked(hwnd(), IDC_INCLUDE_BOARD) == BST_CHECKED) {
        if (IsEditorRunning(kBoardEditor.windowClass)) {
            ShowMessage("Please close Plexor before sending the e-mail!", window_.Owner());
            return;
        }
        AddIfExists(attachments, project_.boardDesign);
    }

    CMapiMail mail;
    const MailResult result =
        mail.SendMail(settings_.supportAddress, kSupportSubject, attachments, comment_);
    // SendFailed gets a message but no offer below; Sent and Cancelled get neither.
    if (const auto message = MailResultMessage(result)) ShowMessage(*message, window_.Owner());
    // Without a mail client the message can still leave as an e-mail file,
    // saved by default beside the project.
    if (MailClientUnavailable(result)) {
        const std::string folder = project_.projectFile.empty() ? settings_.projectPath
                                                                : DirectoryOf(project_.projectFile);
        // These are the full texts: SendMail cuts only copies of its own to 259 bytes, so a longer
        // comment goes whole into the file.
        OfferSupportMailFile(window_.Owner(), folder,
                             {settings_.supportAddress, kSupportSubject, attachments, comment_});
    }
}
