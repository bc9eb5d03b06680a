#pragma once
// A file that goes with the support mail, as the E-mail page collected it
// and as the mail client and the e-mail file take it.

#include <string>

struct MailAttachment {
    std::string path; // the file on disk
    std::string name; // what the mail shows for it
};
