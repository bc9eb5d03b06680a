#pragma once
// The support mail's sender: hands one message with its attachments to the
// user's mail client through Simple MAPI, whose library is loaded when it
// is first needed. One object serves one press of "Send e-mail".

#include <windows.h>

#include <string>
#include <vector>

#include "designmgr/mail_result.h"
#include "framework/cmd_target.h"

class CMapiMail : public CCmdTarget {
  public:
    // The first sender of the run decides whether mail is available at all.
    CMapiMail();
    // Frees the mail library.
    ~CMapiMail() override;

    // `paths` and `names` are of equal length, in attachment order; a name
    // is what the mail shows for its file. Opens the mail client's own
    // compose window, filled in; shows no message itself.
    MailResult SendMail(const std::string& recipient, const std::string& subject,
                        const std::vector<std::string>& paths,
                        const std::vector<std::string>& names, const std::string& note);

  private:
    HMODULE library_ = nullptr;
};
