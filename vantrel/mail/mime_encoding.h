#pragma once
// The encodings an Internet message needs to carry any bytes and any text in
// lines of 7-bit characters: base64 bodies, quoted-printable text, encoded
// words for header text and extended parameter values for file names. Every
// line these write ends with CR LF and stays within 76 characters, so no
// input can start a new header or end a part early. Text is UTF-8.

#include <string>
#include <string_view>

// Base64 in lines of 76 characters, each ended by CR LF.
std::string Base64Lines(std::string_view bytes);

// Quoted-printable text in lines of at most 76 characters. CR LF, a lone CR
// and a lone LF of `text` each become one line end (CR LF) of the result;
// every other control byte, "=", bytes above 127 and blanks before a line end
// are written as =XX. An empty text gives an empty result; otherwise the
// result ends with CR LF.
std::string QuotedPrintableLines(std::string_view text);

// A header "Name: text" with its line end. Printable ASCII text is folded at
// its blanks; any other text, or a word too long for one line, is written as
// base64 encoded words of whole UTF-8 characters on folded lines.
std::string UnstructuredHeader(std::string_view name, std::string_view text);

// Appends ";" and a parameter on a folded line of its own to a header being
// built (without its line end). A short printable ASCII value is written as
// a quoted string; any other value as percent-encoded UTF-8 in numbered
// sections where one line cannot hold it.
void AppendParameter(std::string& header, std::string_view name, std::string_view value);

// Like AppendParameter, but a value that is not short printable ASCII goes
// into a quoted string of encoded words: the form older mail programs read
// for a file name in Content-Type.
void AppendEncodedWordParameter(std::string& header, std::string_view name, std::string_view value);
