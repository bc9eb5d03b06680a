#pragma once
// The support mail's sender: hands one message with its attachments to the
// user's mail client through Simple MAPI, whose library is loaded when it
// is first needed. One object serves one press of "Send e-mail".

#include <windows.h>

#include <string>
#include <vector>

#include "mail/mail_attachment.h"
#include "mail/mail_result.h"

class CMapiMail {
  public:
    // The first sender of the run decides whether mail is available at all.
    CMapiMail();
    // Frees the mail library.
    ~CMapiMail();
    CMapiMail(const CMapiMail&) = delete;
    CMapiMail& operator=(const CMapiMail&) = delete;

    // The attachments in their order. Opens the mail client's own compose
    // window, filled in; shows no message itself.
    MailResult SendMail(const std::string& recipient, const std::string& subject,
                        const std::vector<MailAttachment>& attachments, const std::string& note);

  private:
    HMODULE library_ = nullptr;
};
